#ifndef COUNTED_STRING_TIMELINE_PAGE_HPP
#define COUNTED_STRING_TIMELINE_PAGE_HPP

// A lesson book: a page for each lesson, standing alone, offline.

#include <string>

#include "sources.hpp"
#include "trace.hpp"

namespace timeline {

// What a page of a lesson book holds besides its run: the lesson's title,
// its program's source and its file's name, the transcript whose prose
// explains the run, what a checker (valgrind) reported of it, and links to
// the book's other pages ("" where there is none).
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

// A page of a lesson book: the lesson's title and the links to the book's
// other pages; the explanation, beside the run; the program's source, its
// lines numbered; the trace as UTF-8 text, each Chinese trace line read out
// in English beside it (an English one is shown once); what a checker
// reported; and the run's SVG picture, or a note where the run built no
// string. Clicking a line of the trace, or the arrow keys, steps through the
// run: that line, the line of code that caused it (where the trace names it)
// and its mark on the picture are highlighted together.
std::string pageOf(const Run& run, const PageParts& parts, const Sources& sources = Sources());

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PAGE_HPP
