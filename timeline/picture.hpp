#ifndef COUNTED_STRING_TIMELINE_PICTURE_HPP
#define COUNTED_STRING_TIMELINE_PICTURE_HPP

// Pictures of a run: one row per MovableString from its start to its end, a
// mark for each operation on it, an arrow from source to target for each
// copy (with the characters it read) and each move, the lessons' statements
// along the time axis, the program's own lines on it, and the String lines,
// which name no string, counted in the statement they belong to. A picture's
// labels are numbers, marks and its own fixed words, never the build's, so
// it is the same for a GBK, a UTF-8 and an English build's run.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "trace.hpp"

namespace timeline {

// Where a picture finds the text of a line of code that a trace names: a
// file named relative to `folder`, or where its absolute name says.
class Sources {
 public:
  Sources() = default;
  explicit Sources(std::string folder) : folder_(std::move(folder)), given_(true) {}

  // The text of `place`'s line, its spaces at either end taken off; "" where
  // no folder was given or the line cannot be read.
  [[nodiscard]] std::string textOf(const Place& place) const;

 private:
  std::string folder_;
  bool given_ = false;
  mutable std::map<std::string, std::vector<std::string>> files_;
};

// An SVG picture, time from left to right (svg.cpp). Each string's row is
// labelled with the line of code that built it, where the trace names one.
std::string svgOf(const Run& run, const Sources& sources = Sources());

// The same picture as UTF-8 text, time from the top down, a lane for each
// string alive (a lane is free again once its string has ended), and the
// line of code of each event where the trace names one: each line at most
// 100 characters wide while the lanes take at most 90 (docs/timeline.md
// says how many that is), in time and memory that grow with its lines times
// their width (text_picture.cpp).
std::string textOf(const Run& run);

// A picture too large to read (summary.cpp): a text one with more than
// kTextEvents events or kTextLanes strings alive at once, an SVG one with
// more than kSvgEvents events or kSvgRows strings (a String line is no event
// of its own). What makes `run` too large for it, as "N events, M strings",
// or "" where it is not.
inline constexpr std::size_t kTextEvents = 4000;
inline constexpr std::size_t kTextLanes = 24;
inline constexpr std::size_t kSvgEvents = 400;
inline constexpr std::size_t kSvgRows = 40;
std::string tooLarge(const Run& run, bool text);

// A summary of `run`, which a picture too large to read draws instead: each
// statement with the operations of its lines counted, and each string with
// the lines that build and end it; as text, or in an SVG picture.
std::string summaryTextOf(const Run& run);
std::string summarySvgOf(const Run& run);

// `run` with only the strings of `strings`, and the arrows between them
// (select.cpp): an event of a chosen string with one that is not keeps its
// mark, not its arrow.
Run only(const Run& run, const std::set<std::uint64_t>& strings);

// What a page of a lesson book holds besides its run: the lesson's title,
// its program's source and its file's name, the transcript whose prose explains the run, what a
// checker (valgrind) reported of it, and links to the book's other pages
// ("" where there is none).
struct PageParts {
  std::string title;
  std::string source;
  std::string sourceName;  // its file's name, which the trace's places name
  std::string notes;
  std::string report;
  std::string previous;
  std::string next;
  std::string index;
};

// A page of a lesson book, standing alone, offline (page.cpp): the lesson's
// title and the links to the book's other pages; the explanation, beside
// the run; the program's source, its lines numbered; the trace as UTF-8
// text, each Chinese trace line read out in English beside it (an English
// one is shown once); what a checker reported; and the run's picture, or a
// note where the run built no string. Clicking a line of the trace, or the
// arrow keys, steps through the run: that line, the line of code that caused
// it (where the trace names it) and its mark on the picture are highlighted
// together.
std::string pageOf(const Run& run, const PageParts& parts, const Sources& sources = Sources());

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PICTURE_HPP
