// The profile's time and memory on a trace of 10^6 lines that name their
// lines of code, against one pass of awk over the same file; and the
// timeline on a trace of 156,450 lines with 6,000 strings alive at once,
// drawn as text with --full and summed up without it. On standard output:
//
//   counted-string-profile-scale PROFILE TIMELINE
//
// PROFILE and TIMELINE are the programs. Each trace is a real one, written
// by the library in a process of its own, this program started again with
// COUNTED_STRING_SOURCE_LINES=1 (and -g, which its build gives it), so that
// each line names the line of this file that caused it; it is written to a
// file first, so that the program alone is timed. A measure, not a check.
// (POSIX: each program runs as a process of its own, whose peak resident
// memory the system reports.)
#include "scale.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// About `lines` lines of the loop: each statement writes 19.
void loop(long lines) {
  for (long step = 0; step * 19 < lines; ++step) {
    scale::statement(step);
  }
}

// 156,450 lines: 6,000 strings built, 48,150 copy assignments of two
// characters among them (three lines each), and their 6,000 ends.
void wide() {
  constexpr std::size_t kAlive = 6000;
  std::vector<counted::MovableString> strings;
  strings.reserve(kAlive);
  for (std::size_t k = 0; k < kAlive; ++k) {
    strings.emplace_back("ab");
  }
  for (std::size_t k = 0; k < 48150; ++k) {
    strings[k % kAlive] = strings[(k * 7 + 1) % kAlive];
  }
}

long linesOf(const std::string& file) {
  std::FILE* const in = std::fopen(file.c_str(), "rb");
  long lines = 0;
  for (int c = 0; in != nullptr && (c = std::fgetc(in)) != EOF;) {
    lines += c == '\n' ? 1 : 0;
  }
  if (in != nullptr) {
    std::fclose(in);
  }
  return lines;
}

long long bytesOf(const std::string& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

void row(const char* what, long lines, const scale::Measure& measure, long long bytes) {
  std::printf("%-26s %9ld  %8.2f  %9.1f  %13lld\n", what, lines, measure.seconds,
              static_cast<double>(measure.peakKilobytes) / 1024.0, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {  // as started again, below
    if (std::strcmp(argv[2], "wide") == 0) {
      wide();
    } else {
      loop(1000000);
    }
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: counted-string-profile-scale PROFILE TIMELINE\n");
    return 2;
  }
  std::string made =
      (std::filesystem::temp_directory_path() / "counted-string-profile-scale-XXXXXX").string();
  char* const folder = mkdtemp(made.data());
  if (folder == nullptr) {
    std::perror("counted-string-profile-scale");
    return 1;
  }
  const std::string at(folder);
  std::vector<std::string> placed{"COUNTED_STRING_SOURCE_LINES=1"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "COUNTED_STRING_SOURCE_LINES=", 28) != 0) {
      placed.emplace_back(*variable);
    }
  }
  std::vector<char*> environment(placed.size() + 1, nullptr);
  std::transform(placed.begin(), placed.end(), environment.begin(),
                 [](std::string& variable) { return variable.data(); });
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  int status = 0;
  std::printf("%-26s %9s  %8s  %9s  %13s\n", "", "lines", "seconds", "peak MB", "bytes out");
  const auto run = [&](const char* what, const std::vector<std::string>& args,
                       const std::string& in, char** env) {
    const std::string out = at + "/out";
    scale::Measure measure;
    if (!scale::timed(args, in, out, env, measure)) {
      std::fprintf(stderr, "counted-string-profile-scale: %s failed\n", what);
      status = 1;
      return;
    }
    row(what, linesOf(in), measure, bytesOf(out));
  };
  const std::string loopTrace = at + "/loop.trace";
  const std::string wideTrace = at + "/wide.trace";
  scale::Measure writing;
  if (!scale::timed({self, "--write", "loop"}, "/dev/null", loopTrace, environment.data(),
                    writing) ||
      !scale::timed({self, "--write", "wide"}, "/dev/null", wideTrace, environment.data(),
                    writing)) {
    std::fprintf(stderr, "counted-string-profile-scale: cannot write the traces\n");
    return 1;
  }
  run("profile", {argv[1]}, loopTrace, environ);
  run("awk, one pass", {"awk", "-F", " @ ", "{ n[$NF]++ } END { for (k in n) print k, n[k] }"},
      loopTrace, environ);
  run("profile, 6,000 alive", {argv[1]}, wideTrace, environ);
  run("timeline --text --full", {argv[2], "--text", "--full"}, wideTrace, environ);
  run("timeline --text", {argv[2], "--text"}, wideTrace, environ);
  run("timeline --full (SVG)", {argv[2], "--full"}, wideTrace, environ);
  std::filesystem::remove_all(at);
  return status;
}
