// What the scale measures share (POSIX): the loop of short statements whose
// trace they time, and a program run as a process of its own, timed, with
// its peak resident memory.
#ifndef COUNTED_STRING_BENCH_SCALE_HPP
#define COUNTED_STRING_BENCH_SCALE_HPP

#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace scale {

// One statement of the loop: a MovableString built, copied, moved, read,
// assigned and ended, and a String built and copied, after the program's
// own line; 19 lines in all.
inline void statement(long step) {
  std::cout << "-- step " << step << '\n';
  const counted::MovableString a("abc");
  counted::MovableString b(a);
  counted::MovableString c(std::move(b));
  static_cast<void>(c[0]);
  b = a;
  const counted::String s("xy");
  const counted::String t(s);
}

struct Measure {
  double seconds = 0;
  long peakKilobytes = 0;
};

// Runs `args` (its program found on PATH where it names no folder), its
// standard input `in` and its output `out`, with `environment`: false where
// it could not run or failed.
inline bool timed(const std::vector<std::string>& args, const std::string& in,
                  const std::string& out, char** environment, Measure& measure) {
  std::vector<char*> argv(args.size() + 1, nullptr);
  std::transform(args.begin(), args.end(), argv.begin(), [](const std::string& arg) {
    return const_cast<char*>(arg.c_str());  // posix_spawn changes none
  });
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  measure.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measure.peakKilobytes = usage.ru_maxrss;
  return true;
}

}  // namespace scale

#endif  // COUNTED_STRING_BENCH_SCALE_HPP
