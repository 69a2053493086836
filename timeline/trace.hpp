#ifndef COUNTED_STRING_TIMELINE_TRACE_HPP
#define COUNTED_STRING_TIMELINE_TRACE_HPP

// A program's run as its trace tells it: the lines of String and
// MovableString, in any build's words (Chinese in GBK or UTF-8, or English),
// among the program's own lines and the lessons' `-- statement` lines.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ops.hpp"
#include "words.hpp"

namespace timeline {

// The kinds of event, each with the fields it has.

// A lesson's `-- ...` line, without the `-- `.
struct Statement {
  std::string text;
};
// The program's own text, on a line of its own or before a trace line.
struct Output {
  std::string text;
};
// A String's line, which names no string; a copy counts the characters it
// read with it.
struct StringOp {
  Op op = Op::kDefault;
  std::size_t reads = 0;
};
// A MovableString's operation on one string: built empty or from a text,
// indexed, or ended.
struct OnString {
  Op op = Op::kDefault;
  std::uint64_t self = 0;
};
// A MovableString built or assigned from `source`, by a copy, which read
// `reads` characters of it, or by a move.
struct FromSource {
  Op op = Op::kCopy;
  std::uint64_t self = 0;
  std::uint64_t source = 0;
  std::size_t reads = 0;
};
// Two MovableStrings' swap.
struct Swap {
  std::uint64_t self = 0;
  std::uint64_t other = 0;
};

struct Event {
  std::size_t line = 0;  // its line in the trace, from 1
  std::variant<Statement, Output, StringOp, OnString, FromSource, Swap> what;
  std::optional<Place> place;  // the line of code that caused a trace line, where it names one
};

// One MovableString: the events that build and end it (no end: alive at the
// end of the run), and the line of code that built it, where its trace names
// one.
struct Row {
  std::uint64_t id = 0;
  std::size_t start = 0;
  std::optional<std::size_t> end;
  std::optional<Place> built;
};

// A line of the trace as it was heard: the program's own text, and the
// trace line that ends it, if one does.
struct Line {
  std::string output;
  std::optional<Said> said;
};

struct Run {
  std::vector<Event> events;
  std::vector<Row> rows;    // by number
  std::vector<Line> lines;  // every line of the trace
  bool hasString = false;   // it holds a String's line
};

// A line that no picture can place, with its number.
class Unplaceable : public std::runtime_error {
 public:
  Unplaceable(std::size_t line, const std::string& why);
  [[nodiscard]] std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Reads a whole trace, lines that end in LF or CR LF. The reads of a copy's
// source that directly follow the copy are the copy's characters, counted
// with it. Throws Unplaceable for an operation on a string that no line
// built or that has ended, a string built twice, a number that no string can
// have, and a last line cut short, without its line end.
Run read(std::string_view trace);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TRACE_HPP
