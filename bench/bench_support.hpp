#ifndef COUNTED_STRING_BENCH_SUPPORT_HPP
#define COUNTED_STRING_BENCH_SUPPORT_HPP

#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "trace_line.hpp"

namespace bench {

// Accepts and drops everything, as cheaply as a stream buffer can.
class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

// The floor of a traced copy of n characters: the assignment's trace bytes,
// written the way the string writes them, and nothing else.
inline void writeAssignTrace(std::size_t n) {
  const auto write = [](std::string_view line) {
    std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
  };
  write(counted::trace::lineOf(counted::trace::Op::kAssign));
  for (std::size_t i = 0; i < n; ++i) {
    write(counted::trace::lineOf(counted::trace::Op::kRead));
  }
}

}  // namespace bench

#endif  // COUNTED_STRING_BENCH_SUPPORT_HPP
