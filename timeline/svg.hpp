#ifndef COUNTED_STRING_TIMELINE_SVG_HPP
#define COUNTED_STRING_TIMELINE_SVG_HPP

// The SVG picture of a run, time from left to right: one row per
// MovableString from its start to its end, a mark for each operation on it,
// an arrow from source to target for each copy (with the characters it read)
// and each move, the lessons' statements above the rows, the program's own
// lines below them, and the String lines, which name no string, counted in
// the statement they belong to, in a row of their own. Its labels are
// numbers, marks and its own fixed words, never the build's, so it is the
// same for a GBK, a UTF-8 and an English build's run.

#include <string>

#include "sources.hpp"
#include "trace.hpp"
#include "xml.hpp"

namespace timeline {

// The picture, with a legend of every mark, colour and line; each text 13
// pixels high and whole, labels that would meet on lines of their own. Each
// string's row is labelled with the line of code that built it, where the
// trace names one, and its text where `sources` has it. In time and memory
// in proportion to the run.
Xml svgPicture(const Run& run, const Sources& sources = Sources());

// The picture, as an SVG document of its own.
inline std::string svgOf(const Run& run, const Sources& sources = Sources()) {
  return svgPicture(run, sources).str();
}

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_SVG_HPP
