#ifndef COUNTED_STRING_TIMELINE_TRACE_HPP
#define COUNTED_STRING_TIMELINE_TRACE_HPP

// A program's run as its trace tells it: the lines of String and
// MovableString, in any build's words (Chinese in GBK or UTF-8, or English),
// among the program's own lines and the lessons' `-- statement` lines.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ops.hpp"

namespace timeline {

// A trace line, as the trace format hears it.
using counted::trace::hear;
using counted::trace::Heard;
using counted::trace::Place;
using counted::trace::Said;
using counted::trace::say;
using counted::trace::Words;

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
  bool readsCut = false;  // the last event of a part that ends before the trace: it may read more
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
// one. In a part of a trace, a string first seen after it was built starts
// before the trace (`before`), at its first event.
struct Row {
  std::uint64_t id = 0;
  std::size_t start = 0;
  std::optional<std::size_t> end;
  std::optional<Place> built;
  bool before = false;
};

// A line of the trace as it was heard: the program's own text, the trace
// line that ends it, if one does, and the event it is part of (a read of a
// copy's source is its copy's), if any.
struct Line {
  std::string output;
  std::optional<Said> said;
  std::optional<std::size_t> event;
};

struct Run {
  std::vector<Event> events;
  std::vector<Row> rows;    // by number
  std::vector<Line> lines;  // every line of the trace, where asked for
  bool hasString = false;   // it holds a String's line
  bool heardTrace = false;  // it holds a trace line at all
  bool cut = false;         // its last line is cut short, in a part of a trace
  bool part = false;        // read as a part of a trace
  std::size_t length = 0;   // the trace's lines, counted, the part's and others
};

// How a trace is read.
struct Reading {
  // A part of a trace, cut or cropped: a string first used after it was
  // built starts before the part, and a last line without its line end is
  // cut short, and not read.
  bool partial = false;
  // Keep every line in Run::lines, as a page shows them.
  bool lines = false;
  // Only the trace's lines from `first` to `last`, counted from 1 (0: to the
  // end), read as a part of a trace.
  std::uint64_t first = 1;
  std::uint64_t last = 0;
};

// A line that no picture can place, with its number.
class Unplaceable : public std::runtime_error {
 public:
  Unplaceable(std::size_t line, const std::string& why);
  [[nodiscard]] std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Reads a trace, UTF-8 (a byte order mark at its start is read past) or a
// GBK build's bytes, whose lines end in LF, CR LF (with any CRs before the
// LF) or, where none ends in LF, CR alone. The reads of a copy's source that
// directly follow the copy are the copy's characters, counted with it.
// Throws Unplaceable for an operation on a string that no line built or that
// has ended, a string built twice, a number that no string can have or a
// line of code that no file can have (hear() refuses them), and a last line
// cut short, without its line end (but in a part of a trace, where the
// first two and the last are read as such), and for a trace that is no text
// it can read (UTF-16, a NUL byte).
Run read(std::string_view trace, const Reading& reading = Reading());

// A visitor of an event's kinds made of lambdas, one for each kind it takes.
template <class... Kinds>
struct Visitor : Kinds... {
  using Kinds::operator()...;
};
template <class... Kinds>
Visitor(Kinds...) -> Visitor<Kinds...>;

// Where each string's row is in `run.rows`, by number.
std::map<std::uint64_t, std::size_t> rowIndex(const Run& run);

// The String lines of each statement, counted by operation: statement 0 holds
// those before the first statement. A copy's reads count as reads.
std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run);

// Whether `run`'s trace names lines of code in more than one file, so that a
// picture names the file of each place, not its line alone.
bool namesFiles(const Run& run);

// The characters a copy read, as its label gives them: "2", or "2+" where a
// part of a trace ends before its reads may.
std::string readsOf(const FromSource& copy);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TRACE_HPP
