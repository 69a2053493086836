// Times the trace lines a program writes, with COUNTED_STRING_SOURCE_LINES as
// the environment sets it: LINES reads of a MovableString's character, each a
// line on std::cout, from a few lines of code in turn, and says on standard
// error how long each line took, in nanoseconds:
//
//   [COUNTED_STRING_SOURCE_LINES=1|uncached] counted-string-line-cost [LINES] > /dev/null
//
// LINES is 100000 unless given. A measure, not a check.
#include <counted/movable_string.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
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

}  // namespace

int main(int argc, char** argv) {
  unsigned long lines = 100000;
  if (argc > 2 ||
      (argc == 2 &&
       std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), lines).ec != std::errc())) {
    std::fprintf(stderr, "usage: counted-string-line-cost [LINES]\n");
    return 2;
  }
  const counted::MovableString text("text");
  char (*const reads[])(const counted::MovableString&) = {first, second, third, fourth};
  const auto start = std::chrono::steady_clock::now();
  for (unsigned long k = 0; k < lines; ++k) {
    static_cast<void>(reads[k % 4](text));  // each read writes its line
  }
  std::cout.flush();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  const char* const asked = std::getenv("COUNTED_STRING_SOURCE_LINES");
  std::fprintf(stderr, "COUNTED_STRING_SOURCE_LINES=%s: %.0f ns a line\n",
               asked != nullptr ? asked : "", took.count() / static_cast<double>(lines));
  return std::cout ? 0 : 1;
}
