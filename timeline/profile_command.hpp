#ifndef COUNTED_STRING_TIMELINE_PROFILE_COMMAND_HPP
#define COUNTED_STRING_TIMELINE_PROFILE_COMMAND_HPP

// counted-string-profile's command line, apart from the process that runs
// it. Its usage, which a command line it does not take prints:
//
//   counted-string-profile [--csv | --json] [--source FOLDER] [TRACE]
//   counted-string-profile --diff BEFORE AFTER [--csv | --json] [--source FOLDER]
//
// Reads a trace, the file TRACE or `in`, a line at a time, and writes on
// `out` its profile (profile.hpp): what ran at each line of code that it
// names, or with --diff, what changed at each from the trace BEFORE to the
// trace AFTER. What the reader should know of the trace is said on `err`:
// that it names no line of code, so it is counted by statement; that it
// holds no trace line; that --source found none of its files. A trace that
// cannot be read is named on `err`, with the line that stops it, and
// nothing is written. Returns the process's exit status: 0 when written, 1
// when not, 2 for a command line it does not take.

#include <cstdio>

namespace timeline {

int runProfile(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_PROFILE_COMMAND_HPP
