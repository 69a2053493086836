#ifndef COUNTED_STRING_TRACE_LINE_HPP
#define COUNTED_STRING_TRACE_LINE_HPP

// A trace line, as the types write it and as a reader hears it again.
//
// String's line is its operation's words: "构造函数". MovableString's adds the
// number of the string it is about, " #3", and for a copy or a move the
// number of the string it came from, " #3 ← #1", or for a swap the other
// string's, " #1 #2". Where the program asks, a line then names the line of
// code that caused it, " @ FILE:LINE", and where that line is a special
// member of a class (a constructor, a destructor or an assignment, which
// the compiler may have written), the statement that called that member
// too: " @ FILE:LINE from :N", or " from OTHER:N" for a statement of another
// file. Each line ends in a newline.
//
// Writing costs nothing but the words and digits themselves: the types write
// with the build's own set of words (kBuildWords), without allocating.
// Reading knows all three sets, so a reader takes any build's trace.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trace_words.hpp"

namespace counted::trace {

// It builds a string.
constexpr bool builds(Op op) {
  return op == Op::kDefault || op == Op::kText || op == Op::kCopy || op == Op::kMove;
}

// It takes what it holds from another string, its source: a copy or a move,
// built or assigned.
constexpr bool fromSource(Op op) {
  return op == Op::kCopy || op == Op::kMove || op == Op::kAssign || op == Op::kMoveAssign;
}

// It takes its source's buffer rather than copying its characters.
constexpr bool isMove(Op op) { return op == Op::kMove || op == Op::kMoveAssign; }

// It copies its source's characters, one read of the source for each.
constexpr bool copies(Op op) { return op == Op::kCopy || op == Op::kAssign; }

// String writes it too: MovableString alone moves, swaps and ends.
constexpr bool ofString(Op op) { return !isMove(op) && op != Op::kSwap && op != Op::kEnd; }

// The set of words this build writes: GBK unless the build asks for UTF-8
// (COUNTED_STRING_TRACE_UTF8) or English (COUNTED_STRING_TRACE_ENGLISH).
#if COUNTED_STRING_TRACE_ENGLISH
inline constexpr Words kBuildWords = Words::kEnglish;
#elif COUNTED_STRING_TRACE_UTF8
inline constexpr Words kBuildWords = Words::kUtf8;
#else
inline constexpr Words kBuildWords = Words::kGbk;
#endif

constexpr const WordSet& setOf(Words words) { return kWordSets[static_cast<std::size_t>(words)]; }

// `op`'s words in `words`, with the newline that ends String's line.
constexpr std::string_view lineOf(Op op, Words words = kBuildWords) {
  return setOf(words).lines[static_cast<std::size_t>(op)];
}

// `op`'s words in `words`, without the newline.
constexpr std::string_view wordsOf(Op op, Words words = kBuildWords) {
  const std::string_view line = lineOf(op, words);
  return line.substr(0, line.size() - 1);
}

// The mark before the number of the string a MovableString line is about.
inline constexpr std::string_view kNumber = " #";

// The mark between a string's number and its source's, " ← #" or " <- #".
constexpr std::string_view fromOf(Words words = kBuildWords) { return setOf(words).from; }

// The mark before the place a line names.
inline constexpr std::string_view kAt = " @ ";

// The longest words of the build's set.
inline constexpr std::size_t longestWords = [] {
  std::size_t longest = 0;
  for (const Op op : kOps) {
    longest = std::max(longest, wordsOf(op).size());
  }
  return longest;
}();

// A MovableString's trace line in the build's words, built in place: no
// allocation, and at most the longest words and two 20-digit numbers long.
class Line {
 public:
  Line(Op op, std::uint64_t self) noexcept {
    append(wordsOf(op));
    append(kNumber);
    appendNumber(self);
  }

  // Names the string that a copy or a move came from.
  Line& from(std::uint64_t source) noexcept {
    append(fromOf());
    appendNumber(source);
    return *this;
  }

  // Names the other string of a swap.
  Line& with(std::uint64_t other) noexcept {
    append(kNumber);
    appendNumber(other);
    return *this;
  }

  // The line, with its newline.
  [[nodiscard]] std::string_view text() noexcept {
    bytes_[size_] = '\n';
    return {bytes_.data(), size_ + 1};
  }

 private:
  void append(std::string_view part) noexcept {
    std::copy(part.begin(), part.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += part.size();
  }

  void appendNumber(std::uint64_t number) noexcept {
    char* const begin = bytes_.data() + size_;
    size_ =
        static_cast<std::size_t>(std::to_chars(begin, begin + kDigits, number).ptr - bytes_.data());
  }

  static constexpr std::size_t kDigits = 20;
  std::array<char, longestWords + kNumber.size() + kDigits +
                       std::max(fromOf().size(), kNumber.size()) + kDigits + 1>
      bytes_{};
  std::size_t size_ = 0;
};

// A line of a program's source file: FILE:LINE.
struct SourceLine {
  std::string file;
  std::size_t line = 0;
};

// The place a trace line names, " @ FILE:LINE": the line of the program's
// own code that caused it; where that line is a special member of a class,
// the statement that called the member as well, " from :N" (or " from
// OTHER:N").
struct Place {
  std::string file;
  std::size_t line = 0;
  std::optional<SourceLine> statement;  // where `line` is a special member's
};

// The mark between a special member's line and its statement's.
inline constexpr std::string_view kFrom = " from ";

// `place` as a trace line names it after " @ ": FILE:LINE, then " from :N"
// for a statement of the same file, or " from OTHER:N".
inline std::string placeText(const Place& place) {
  std::string text = place.file + ':' + std::to_string(place.line);
  if (place.statement) {
    text += kFrom;
    if (place.statement->file != place.file) {
      text += place.statement->file;
    }
    text += ':' + std::to_string(place.statement->line);
  }
  return text;
}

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
// it, if one does. `refused`: why no reader can take it, where it ends in a
// trace line whose number no string can have, or that names a line of code
// whose number no line can have (the place is then left out); else empty.
struct Heard {
  std::string_view output;
  std::optional<Said> said;
  std::string_view refused{};
};

// Hears `line` (without its line end) in whichever set's words it ends, the
// longest words that fit, before the place it names, if it names one (and
// the statement that place names).
Heard hear(std::string_view line);

// The trace line of `said` in the words of `words`, and its place where it
// has one (placeText), without a newline.
std::string say(const Said& said, Words words);

}  // namespace counted::trace

#endif  // COUNTED_STRING_TRACE_LINE_HPP
