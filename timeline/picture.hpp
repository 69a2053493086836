#ifndef COUNTED_STRING_TIMELINE_PICTURE_HPP
#define COUNTED_STRING_TIMELINE_PICTURE_HPP

// Pictures of a run: one row per MovableString from its start to its end, a
// mark for each operation on it, an arrow from source to target for each
// copy (with the characters it read) and each move, the lessons' statements
// along the time axis, the program's own lines on it, and the String lines,
// which name no string, counted in the statement they belong to. A picture's
// labels are numbers, marks and its own fixed words, never the build's, so
// it is the same for a GBK, a UTF-8 and an English build's run.

#include <map>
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

// The same picture as UTF-8 text, time from the top down, a column for each
// string, and the line of code of each event where the trace names one: at
// most 100 characters wide for up to 16 strings (text_picture.cpp).
std::string textOf(const Run& run);

// A page of a lesson book, standing alone (page.cpp): the lesson's title and
// source, its trace as UTF-8 text, each Chinese trace line read out in
// English beside it (an English one is shown once), and its picture, or a
// note where the run built no string.
std::string pageOf(const Run& run, const std::string& title, const std::string& source,
                   const Sources& sources = Sources());

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PICTURE_HPP
