// Times the lines a program writes, with COUNTED_STRING_SOURCE_LINES as the
// environment sets it, and says on standard error how long each line took,
// in nanoseconds:
//
//   [COUNTED_STRING_SOURCE_LINES=1|uncached] counted-string-line-cost [--own] [LINES] > /dev/null
//
// Without --own: LINES reads of a MovableString's character, each a trace
// line on std::cout, from a few lines of code in turn. With --own: LINES
// lines of the program's own, written to std::cout as a program writes its
// output, the fastest of 20 runs; source lines leave them alone, so their
// time should not change with the variable. LINES is 100000 unless given.
// A measure, not a check.
#include <counted/movable_string.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// Four places in the program, each with a line of its own, each a frame of
// its own (called through a pointer, and kept by -fno-optimize-sibling-calls):
// four stacks, each seen again after the other three.
char first(const counted::MovableString& s) { return s[0]; }
char second(const counted::MovableString& s) { return s[1]; }
char third(const counted::MovableString& s) { return s[2]; }
char fourth(const counted::MovableString& s) { return s[3]; }

using Clock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::duration<double, std::nano>;

// The time of `lines` trace lines.
Nanoseconds traceLines(unsigned long lines) {
  const counted::MovableString text("text");
  char (*const reads[])(const counted::MovableString&) = {first, second, third, fourth};
  const auto start = Clock::now();
  for (unsigned long k = 0; k < lines; ++k) {
    static_cast<void>(reads[k % 4](text));  // each read writes its line
  }
  std::cout.flush();
  return Clock::now() - start;
}

// The time of `lines` lines of the program's own, the fastest of 20 runs.
Nanoseconds ownLines(unsigned long lines) {
  Nanoseconds fastest = Nanoseconds::max();
  for (int run = 0; run < 20; ++run) {
    const auto start = Clock::now();
    for (unsigned long k = 0; k < lines; ++k) {
      std::cout << "line " << k << '\n';
    }
    std::cout.flush();
    fastest = std::min<Nanoseconds>(fastest, Clock::now() - start);
  }
  return fastest;
}

}  // namespace

int main(int argc, char** argv) {
  const bool own = argc > 1 && std::string_view(argv[1]) == "--own";
  const int counted = own ? 2 : 1;
  unsigned long lines = 100000;
  if (argc > counted + 1 ||
      (argc == counted + 1 &&
       std::from_chars(argv[counted], argv[counted] + std::strlen(argv[counted]), lines).ec !=
           std::errc()) ||
      lines == 0) {
    std::fprintf(stderr, "usage: counted-string-line-cost [--own] [LINES]\n");
    return 2;
  }
  const Nanoseconds took = own ? ownLines(lines) : traceLines(lines);
  const char* const asked = std::getenv("COUNTED_STRING_SOURCE_LINES");
  std::fprintf(stderr, "COUNTED_STRING_SOURCE_LINES=%s: %s, %.1f ns a line\n",
               asked != nullptr ? asked : "", own ? "the program's own lines" : "trace lines",
               took.count() / static_cast<double>(lines));
  return std::cout ? 0 : 1;
}
