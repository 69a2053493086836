#ifndef COUNTED_STRING_SOURCE_LINES_HPP
#define COUNTED_STRING_SOURCE_LINES_HPP

namespace counted::detail {

// Where the environment asks for it (COUNTED_STRING_SOURCE_LINES=1), ends
// each trace line in " @ FILE:LINE", the line of the program's own code that
// caused it: std::cout gets a buffer that finds that line on the stack of
// each trace line it is given, and passes everything else on as it is.
// Without the variable nothing changes and nothing costs: the lines are
// written as ever, through std::cout's own buffer. Installs once, however
// often it is called; each file that writes trace lines calls it as its
// static objects are built, so that a program that links either type gets
// it. Returns true.
bool installSourceLines() noexcept;

}  // namespace counted::detail

#endif  // COUNTED_STRING_SOURCE_LINES_HPP
