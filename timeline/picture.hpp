#ifndef COUNTED_STRING_TIMELINE_PICTURE_HPP
#define COUNTED_STRING_TIMELINE_PICTURE_HPP

// Pictures of a run: one row per MovableString from its start to its end, a
// mark for each operation on it, an arrow from source to target for each
// copy (with the characters it read) and each move, the lessons' statements
// along the time axis, the program's own lines on it, and the String lines,
// which name no string, counted in the statement they belong to. A picture's
// labels are numbers, marks and its own fixed words, never the build's, so
// it is the same for a GBK, a UTF-8 and an English build's run.

#include <string>

#include "trace.hpp"

namespace timeline {

// An SVG picture, time from left to right (svg.cpp).
std::string svgOf(const Run& run);

// The same picture as UTF-8 text, time from the top down, a column for each
// string: at most 100 characters wide for up to 16 strings (text_picture.cpp).
std::string textOf(const Run& run);

// A page of a lesson book, standing alone (page.cpp): the lesson's title and
// source, its trace as UTF-8 text, each Chinese trace line read out in
// English beside it (an English one is shown once), and its picture, or a
// note where the run built no string.
std::string pageOf(const Run& run, const std::string& title, const std::string& source);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PICTURE_HPP
