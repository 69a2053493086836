#ifndef COUNTED_STRING_TIMELINE_SUMMARY_HPP
#define COUNTED_STRING_TIMELINE_SUMMARY_HPP

// What is drawn of a run too large to read instead of its picture: a summary.

#include <cstddef>
#include <string>

#include "sources.hpp"
#include "trace.hpp"
#include "xml.hpp"

namespace timeline {

// A picture is too large to read as text with more than kTextEvents events
// or kTextLanes strings alive at once, and as SVG with more than kSvgEvents
// events or kSvgRows strings (a String line is no event of its own).
inline constexpr std::size_t kTextEvents = 4000;
inline constexpr std::size_t kTextLanes = 24;
inline constexpr std::size_t kSvgEvents = 400;
inline constexpr std::size_t kSvgRows = 40;

// The most bytes a picture is drawn in, even with --full: 256 MiB, which
// keeps the program, the run it read and the picture within about 1 GB.
// The text picture is written as it is drawn, so its memory is the run's.
inline constexpr std::size_t kPictureBytes = std::size_t{256} << 20;

// How many of `run`'s events, from the first, its picture as text or as SVG
// holds in at most `bytes` bytes: all of them where it all fits. `whole`:
// the bytes of the whole picture. Estimated before drawing, in time in
// proportion to the run, from its events, their texts, its strings and, as
// text, the lanes of those alive at once in the events drawn; never less
// than the picture.
std::size_t eventsThatFit(const Run& run, bool text, std::size_t bytes, std::size_t& whole);

// What makes `run` too large for its picture, as text or as SVG, as "N
// events, M strings", or "" where it is not.
std::string tooLarge(const Run& run, bool text);

// The summary of `run`: where its trace names its lines of code, each line
// with what ran there, as counted-string-profile counts it (profile.hpp),
// its code from `sources`, and the strings it built; where it names none,
// each statement once, with the operations of its lines counted over every
// time it ran, and each string with the lines that build and end it. As
// text, or in an SVG picture.
std::string summaryTextOf(const Run& run, const Sources& sources = Sources());
std::string summarySvgOf(const Run& run, const Sources& sources = Sources());

// The SVG summary as an element, for a page to hold.
Xml summarySvg(const Run& run, const Sources& sources = Sources());

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_SUMMARY_HPP
