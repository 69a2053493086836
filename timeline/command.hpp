#ifndef COUNTED_STRING_TIMELINE_COMMAND_HPP
#define COUNTED_STRING_TIMELINE_COMMAND_HPP

// counted-string-timeline's command line, apart from the process that runs
// it, so that its reads, writes and failures can be tried on any files:
//
//   counted-string-timeline [--text] [--source FOLDER]
//   counted-string-timeline --page TITLE SOURCE [--source FOLDER]
//
// Reads a trace from `in` and writes its picture to `out`: an SVG picture by
// default, the text picture with --text, or with --page a page of a lesson
// book, with the lesson's TITLE and the program's SOURCE file. Where the
// trace names the lines of code that caused it, each string's row names the
// line that built it, with its text from the file that FOLDER (--source)
// holds under the name the trace gives. A trace line
// that no picture can place is reported on `err` with its line number, and
// nothing is drawn; so is a trace that cannot be read, or a picture that
// cannot be written. Returns the process's exit status: 0 when drawn, 1
// when not, 2 for a command line it does not take.

#include <cstdio>

namespace timeline {

int runCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_COMMAND_HPP
