// Repeats one kind of copy a given number of times with std::cout discarded,
// so that callgrind can count the instructions each character costs:
//
//   counted-string-copy-cost assign|construct|floor|std-string LENGTH COUNT
#include <counted/string.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "bench_support.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s assign|construct|floor|std-string LENGTH COUNT\n", argv[0]);
    return 2;
  }
  const std::string_view mode = argv[1];
  const auto length = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
  const auto count = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));

  bench::DiscardBuffer discard;
  std::streambuf* const saved = std::cout.rdbuf(&discard);
  const std::string text(length, 'x');
  const counted::String source(text.c_str());
  counted::String target;
  std::string stdTarget;
  for (std::size_t i = 0; i < count; ++i) {
    if (mode == "assign") {
      target = source;
    } else if (mode == "construct") {
      const counted::String copy(source);
    } else if (mode == "floor") {
      bench::writeAssignTrace(length);
    } else {
      stdTarget = text;
      stdTarget.clear();
      stdTarget.shrink_to_fit();
    }
  }
  std::cout.rdbuf(saved);
  return 0;
}
