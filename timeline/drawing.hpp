#ifndef COUNTED_STRING_TIMELINE_DRAWING_HPP
#define COUNTED_STRING_TIMELINE_DRAWING_HPP

// What the SVG and the text pictures share: the String lines counted by
// statement, the legend, where each string's row is, and a visitor of an
// event's kinds.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "trace.hpp"

namespace timeline {

// A visitor made of lambdas, one for each kind it takes.
template <class... Kinds>
struct Visitor : Kinds... {
  using Kinds::operator()...;
};
template <class... Kinds>
Visitor(Kinds...) -> Visitor<Kinds...>;

// The String lines of each statement, counted by operation: statement 0 holds
// those before the first statement. A copy's reads count as reads.
std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run);

// Counts as a picture shows them: "t1 = 1 r11".
std::string countsText(const std::map<Op, std::size_t>& counts);

// Every mark and its meaning, "marks: o built empty, t built from a text,
// ...", on lines of at most `width` characters.
std::vector<std::string> legendLines(std::size_t width);

// The characters a copy read, as its label gives them: "2", or "2+" where a
// part of a trace ends before its reads may.
std::string readsOf(const FromSource& copy);

// Where each string's row is, by number.
std::map<std::uint64_t, std::size_t> rowIndex(const Run& run);

// The width of a lane of the text picture: 4, or 2 more than the widest
// string number.
std::size_t laneWidthOf(const Run& run);

// The lane of each row in the text picture, where each string takes the
// first lane free as it is built, and frees it once it has ended; `count`,
// how many lanes that takes, the most strings alive at once.
std::vector<std::size_t> lanesOf(const Run& run, std::size_t& count);

class Sources;

// A string's row's label: its number and, where the trace names it, the
// line of code that built it, with its text where `sources` has it, as
// "#2  12: MovableString b(a);" (without a comment at its end, or the
// library's namespace), or as "#2  lesson.cpp:12".
std::string rowLabel(const Row& row, const Sources& sources);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_DRAWING_HPP
