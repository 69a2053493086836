#ifndef COUNTED_STRING_TIMELINE_COMMAND_HPP
#define COUNTED_STRING_TIMELINE_COMMAND_HPP

// counted-string-timeline's command line, apart from the process that runs
// it, so that its reads, writes and failures can be tried on any files. Its
// usage, which a command line it does not take prints:
//
//   counted-string-timeline [--text] [OPTION...] < TRACE
//   counted-string-timeline --book LECTURE FOLDER [--source FOLDER] [BOOK OPTION...]
//
// Reads a trace from `in` and writes its picture to `out`. A trace line that
// no picture can place is reported on `err` with its line number, and
// nothing is drawn; so is a trace that cannot be read, or a picture that
// cannot be written. A picture too large to read (summary.hpp) is summed up
// instead, saying so on `err`, but with --full; an input without a trace
// line is said on `err`. With --book, it reads no trace from `in`, but the
// lecture and the lessons' files that its command line names, and writes
// the book (page.hpp) into FOLDER; a file it cannot read or write, or a
// trace it cannot draw, is named on `err`, and the book is left unfinished.
// Returns the process's exit status: 0 when drawn, 1 when not, 2 for a
// command line it does not take.

#include <cstdio>
#include <string>

namespace timeline {

// Whether `file` is a terminal, which a trace is not typed on, and what a
// program that reads one there says on standard error.
bool fromTerminal(std::FILE* file);
std::string terminalHint(const char* program);

int runCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_COMMAND_HPP
