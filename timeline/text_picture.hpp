#ifndef COUNTED_STRING_TIMELINE_TEXT_PICTURE_HPP
#define COUNTED_STRING_TIMELINE_TEXT_PICTURE_HPP

// The picture of a run as UTF-8 text, time from the top down: the same marks,
// arrows, statements and lines as the SVG picture (svg.hpp), in a lane for
// each string alive.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "trace.hpp"

namespace timeline {

// The picture, a lane for each string alive (a lane is free again once its
// string has ended), the line of code of each event where the trace names
// one, and the legend: each line at most 100 columns wide while the lanes
// take at most 90 (docs/timeline.md says how many that is), in time that
// grows with its lines times their width.
std::string textPictureOf(const Run& run);

// The same picture, given to `sink` a piece at a time as it is drawn, so
// that its memory is one piece's, some hundred kilobytes: the picture's
// lines, whole, in order.
void writeTextPicture(const Run& run, const std::function<void(std::string_view)>& sink);

// The lane of each row, where each string takes the first lane free as it is
// built, and frees it once it has ended; `count`, how many lanes that takes,
// the most strings alive at once.
std::vector<std::size_t> lanesOf(const Run& run, std::size_t& count);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TEXT_PICTURE_HPP
