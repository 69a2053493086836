#ifndef COUNTED_STRING_TIMELINE_PAGE_HPP
#define COUNTED_STRING_TIMELINE_PAGE_HPP

// A lesson book: a page for each lesson, standing alone, offline, in the
// order of the lecture, and its index.

#include <string>
#include <string_view>
#include <vector>

#include "sources.hpp"
#include "trace.hpp"

namespace timeline {

// What a page of a lesson book holds besides its run: the lesson's title,
// its program's source and its file's name, the transcript whose prose
// explains the run, the table of its classes' special members
// (counted-string-members' text), what a checker (valgrind) reported of it,
// and links to the book's other pages ("" where there is none).
struct PageParts {
  std::string title;
  std::string source;
  std::string sourceName;  // its file's name, which the trace's places name
  std::string notes;
  std::string members;
  std::string report;
  std::string previous;
  std::string next;
  std::string index;
};

// A page of a lesson book: the lesson's title and the links to the book's
// other pages; the explanation, beside the run, and the table of the
// program's classes' special members, where it has one; the program's source, its
// lines numbered; the trace as UTF-8 text, each Chinese trace line read out
// in English beside it (an English one is shown once); what a checker
// reported; and the run's SVG picture, or a note where the run built no
// string. Clicking a line of the trace, or the arrow keys, steps through the
// run: that line, the line of code that caused it (where the trace names it)
// and its mark on the picture are highlighted together.
std::string pageOf(const Run& run, const PageParts& parts, const Sources& sources = Sources());

// A step of the lecture: its number, the lesson it shows, and what it
// teaches, in Markdown.
struct Step {
  std::string number;
  std::string lesson;
  std::string teaches;
};

// The lecture's steps that show a lesson, in order: each row of a table of
// `markdown` (docs/teaching.md) whose first cell is a number and whose second
// links a lesson's source, as
// "| 3 | [`pass_by_value`](../lessons/pass_by_value.cpp) | ... | what it teaches |".
std::vector<Step> lectureOf(std::string_view markdown);

// A lesson of the book: its name, its run, read with its lines, and what its
// page holds besides (the book gives its title and its links).
struct Lesson {
  std::string name;
  Run run;
  PageParts parts;
};

// A lesson the build left out, and why.
struct LeftOut {
  std::string lesson;
  std::string why;
};

// A file of the book: its name in the book's folder, and its text.
struct BookFile {
  std::string name;
  std::string text;
};

// The book: a page for each of `lessons`, <name>.html, in the order of the
// lecture's steps, then those that the lecture does not name, in the order
// given; each titled with its step, as "Step 3: pass_by_value", and linked to
// the pages before and after it and to the index. Then index.html, which
// lists the pages with what each teaches and says which lessons the build
// left out, and why.
std::vector<BookFile> bookOf(const std::vector<Step>& lecture, const std::vector<Lesson>& lessons,
                             const std::vector<LeftOut>& leftOut,
                             const Sources& sources = Sources());

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PAGE_HPP
