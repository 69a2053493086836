#ifndef COUNTED_STRING_WRITER_HPP
#define COUNTED_STRING_WRITER_HPP

// Where the types' trace lines go: one writer for both.

#include <iostream>
#include <ostream>
#include <string_view>

namespace counted::detail {

// The stream that the trace lines are written to: std::cout, or, where the
// program asks for source lines, the stream of source_lines.cpp, which
// writes each line through std::cout with its place. Constant-initialised
// to std::cout, so that it is std::cout before any object is built, and
// changed, where it changes, once, before the first string is built
// (source_lines.hpp). A write through it costs what a write to std::cout
// costs: a load of this pointer in place of std::cout's address.
extern std::ostream* traceStream;

// Leaves the stream of source lines ready for the next line after a write
// through it threw (std::cout threw, as its exceptions() asked): the
// exception has left that stream's badbit set, which std::cout's own state
// already records. Does nothing where the lines go to std::cout itself.
void afterFailedLine() noexcept;

// Writes a trace line, its newline included, to std::cout as raw bytes: one
// unformatted write, no padding from the caller's width, no flush, so the
// caller's formatting state is left for the caller's own output. What
// std::cout throws reaches the caller. The handler costs no instruction
// where nothing is thrown.
inline void writeLine(std::string_view line) {
  try {
    traceStream->write(line.data(), static_cast<std::streamsize>(line.size()));
  } catch (...) {
    afterFailedLine();
    throw;
  }
}

// The same, for the operations that must not throw: if std::cout throws, its
// badbit already records the failure, so nothing is lost by stopping the
// exception here.
inline void writeLineNoThrow(std::string_view line) noexcept {
  try {
    writeLine(line);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the stream's state holds the failure
  }
}

}  // namespace counted::detail

#endif  // COUNTED_STRING_WRITER_HPP
