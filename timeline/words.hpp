#ifndef COUNTED_STRING_TIMELINE_WORDS_HPP
#define COUNTED_STRING_TIMELINE_WORDS_HPP

// The words of the trace lines in the three builds' sets (Chinese in GBK or
// UTF-8, and English), as counted::trace spells them: how a line of a trace
// is heard, and how what it said is said again in another set's words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ops.hpp"

namespace timeline {

enum class Words { kGbk, kUtf8, kEnglish };

// A line of a program's source, as a trace line names it where
// COUNTED_STRING_SOURCE_LINES asks: " @ FILE:LINE" at its end.
struct Place {
  std::string file;
  std::size_t line = 0;
};

// What a trace line says.
struct Said {
  Words words = Words::kUtf8;  // the set it is in
  bool movable = false;        // a MovableString's line, which names its string
  Op op = Op::kDefault;
  std::uint64_t self = 0;      // the string it is about (a MovableString's line)
  std::uint64_t other = 0;     // a copy's or a move's source; a swap's other string
  std::optional<Place> place;  // the line of code that caused it, where it names one
};

// A line of a trace: the program's own text, and the trace line that ends
// it, if one does. `tooLarge`: it ends in a trace line whose number no
// string can have.
struct Heard {
  std::string_view output;
  std::optional<Said> said;
  bool tooLarge = false;
};

// Hears `line` (without its line end) in whichever set's words it ends, the
// longest words that fit, before the place it names, if it names one.
Heard hear(std::string_view line);

// The trace line of `said` in the words of `words`, and its place where it
// has one, without a newline.
std::string say(const Said& said, Words words);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_WORDS_HPP
