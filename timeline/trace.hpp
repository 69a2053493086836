#ifndef COUNTED_STRING_TIMELINE_TRACE_HPP
#define COUNTED_STRING_TIMELINE_TRACE_HPP

// A program's run as its trace tells it: the lines of String and
// MovableString, in any build's words (Chinese in GBK or UTF-8, or English),
// among the program's own lines and the lessons' `-- statement` lines.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace timeline {

// The operation a trace line announces.
enum class Op {
  kDefault,     // built empty
  kText,        // built from a text
  kCopy,        // built as a copy
  kMove,        // built by a move
  kAssign,      // copy assignment
  kMoveAssign,  // move assignment
  kIndex,       // the modifiable operator[]
  kRead,        // the read-only operator[]
  kSwap,        // a MovableString's swap
  kEnd,         // a MovableString's end
};

// The mark that stands for an operation in a picture, and what it means.
char markOf(Op op);
const char* meaningOf(Op op);

// A line of the trace, or part of one, in the order of the run.
struct Event {
  enum class Kind {
    kStatement,  // a lesson's `-- ...` line: `text` without the `-- `
    kOutput,     // the program's own output: `text`
    kString,     // a String's line, which names no string
    kMovable,    // a MovableString's line, about string `self`
  };
  Kind kind = Kind::kOutput;
  std::size_t line = 0;  // its line in the trace, from 1
  std::string text;
  Op op = Op::kDefault;
  std::uint64_t self = 0;
  std::uint64_t other = 0;  // the source of a copy or a move; the other string of a swap
  std::size_t reads = 0;    // a copy's characters, read from its source
};

// One MovableString: the events that build and end it (no end: alive at the
// end of the run).
struct Row {
  std::uint64_t id = 0;
  std::size_t start = 0;
  std::optional<std::size_t> end;
};

// A line of the trace as a reader of UTF-8 text reads it, and, for a trace
// line, read out in English.
struct Line {
  std::string text;
  std::string english;
};

struct Run {
  std::vector<Event> events;
  std::vector<Row> rows;  // by number
  std::vector<Line> lines;
  bool hasString = false;
};

// A line that no picture can place, with its number.
class Unplaceable : public std::runtime_error {
 public:
  Unplaceable(std::size_t line, const std::string& why);
  [[nodiscard]] std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Reads a whole trace. The reads of a copy's source that directly follow the
// copy are the copy's characters, counted with it. Throws Unplaceable for an
// operation on a string that no line built or that has ended, a string built
// twice, and a last line cut short, without its line end.
Run read(std::istream& in);

// The words of `op`'s line in the English build, with `self` and `other` as
// the line names them: how a picture reads a line out.
std::string englishOf(const Event& event);

// The line as the UTF-8 build writes it, for a reader of UTF-8 text.
std::string utf8Of(const Event& event);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TRACE_HPP
