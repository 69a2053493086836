// Repeats one kind of copy COUNT times on a text of LENGTH characters, with std::cout discarded,
// so that callgrind can count the instructions each character costs:
//
//   counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
//
// `move` moves a MovableString there and back: a move construction, a move assignment back, and
// the end of the moved-from string, whose cost must not depend on LENGTH.
//
// A bad command line prints what is wrong and the usage line on stderr, and exits with 2.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <charconv>
#include <cstddef>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "bench_support.hpp"

namespace {

enum class Mode { kAssign, kConstruct, kFloor, kMove };

std::optional<Mode> modeNamed(std::string_view name) {
  if (name == "assign") {
    return Mode::kAssign;
  }
  if (name == "construct") {
    return Mode::kConstruct;
  }
  if (name == "floor") {
    return Mode::kFloor;
  }
  if (name == "move") {
    return Mode::kMove;
  }
  return std::nullopt;
}

// The value of `text` if all of it is a decimal number from 0 to `max`: no sign, no spaces,
// nothing after the digits.
std::optional<std::size_t> wholeNumber(std::string_view text, std::size_t max) {
  std::size_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end || value > max) {
    return std::nullopt;
  }
  return value;
}

// Prints `problem` and the usage line on stderr; returns the exit status of a bad command line.
int badUsage(const std::string& problem) {
  std::cerr << "counted-string-copy-cost: " << problem << '\n'
            << "usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT\n";
  return 2;
}

// Runs `count` copies of `mode` on a text of `length` characters. Its strings end before it
// returns, so that their lines, too, go where std::cout goes now.
void repeat(Mode mode, std::size_t length, std::size_t count) {
  const std::string text(length, 'x');
  const counted::String source(text.c_str());
  counted::String target;
  counted::MovableString movable(text.c_str());
  for (std::size_t i = 0; i < count; ++i) {
    switch (mode) {
      case Mode::kAssign:
        target = source;
        break;
      case Mode::kConstruct: {
        const counted::String copy(source);
        break;
      }
      case Mode::kFloor:
        bench::writeAssignTrace(length);
        break;
      case Mode::kMove: {
        counted::MovableString moved(std::move(movable));
        movable = std::move(moved);
        break;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    return badUsage("expected 3 arguments, got " + std::to_string(argc - 1));
  }
  const std::optional<Mode> mode = modeNamed(argv[1]);
  if (!mode.has_value()) {
    return badUsage("unknown mode '" + std::string(argv[1]) + "'");
  }
  const std::optional<std::size_t> length = wholeNumber(argv[2], 65535);
  if (!length.has_value()) {
    return badUsage("LENGTH is not a whole number from 0 to 65535: '" + std::string(argv[2]) + "'");
  }
  const std::optional<std::size_t> count =
      wholeNumber(argv[3], std::numeric_limits<std::size_t>::max());
  if (!count.has_value()) {
    return badUsage("COUNT is not a whole number: '" + std::string(argv[3]) + "'");
  }

  bench::DiscardBuffer discard;
  std::streambuf* const saved = std::cout.rdbuf(&discard);
  repeat(*mode, *length, *count);
  std::cout.rdbuf(saved);
  return 0;
}
