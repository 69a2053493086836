#ifndef COUNTED_STRING_SOURCE_LINES_HPP
#define COUNTED_STRING_SOURCE_LINES_HPP

// Source lines: where the environment asks for them
// (COUNTED_STRING_SOURCE_LINES=1), each trace line ends in " @ FILE:LINE",
// the line of the program's own code that caused it, and, where that line is
// a special member of a class, " from :N", the statement that called it
// (trace_line.hpp). Whether lines are placed is decided once, as the first
// file that includes a public header starts (counted/detail/init_streams.hpp
// calls it): if they are, the types' stream (writer.hpp) becomes a stream of
// the library's that finds each line's place on the stack and writes the
// line, placed, through std::cout; if not, it stays std::cout and nothing
// costs anything.
//
// Not part of the public interface: the tests read the counts below.

#include <cstdint>

namespace counted::detail {

// What source lines have done since the program started: `walks`, the
// stacks of trace lines walked, one for each line placed; `lookups`, the
// stacks whose place was looked up in the debug information, once for each
// stack not seen before (or for each line, without the cache). Both 0 where
// lines are not placed.
struct SourceLineCounts {
  std::uint64_t walks = 0;
  std::uint64_t lookups = 0;
};

// The counts so far. Safe from any thread; takes the lock of the cache.
SourceLineCounts sourceLineCounts() noexcept;

}  // namespace counted::detail

#endif  // COUNTED_STRING_SOURCE_LINES_HPP
