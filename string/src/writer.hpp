#ifndef COUNTED_STRING_WRITER_HPP
#define COUNTED_STRING_WRITER_HPP

// Where the types' trace lines go: one writer for both.

#include <iostream>
#include <string_view>

namespace counted::detail {

// Writes a trace line, its newline included, to std::cout as raw bytes: one
// unformatted write, no padding from the caller's width, no flush, so the
// caller's formatting state is left for the caller's own output.
inline void writeLine(std::string_view line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// The same, for the operations that must not throw: if std::cout throws, its
// badbit already records the failure, so nothing is lost by stopping the
// exception here.
inline void writeLineNoThrow(std::string_view line) noexcept {
  try {
    writeLine(line);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the stream's state holds the failure
  }
}

}  // namespace counted::detail

#endif  // COUNTED_STRING_WRITER_HPP
