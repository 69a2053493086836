// Prints the demo's transcript and does nothing else: no strings, no copies.
#include <cstddef>
#include <iostream>

#include "trace_line.hpp"

int main() {
  using counted::trace::Op;
  const auto line = [](Op op) { return counted::trace::lineOf(op); };
  std::cout << line(Op::kText) << line(Op::kDefault) << line(Op::kAssign);
  for (std::size_t i = 0; i < 11; ++i) {
    std::cout << line(Op::kRead);
  }
  std::cout << "hello world" << std::endl;
  std::cout << line(Op::kText) << line(Op::kAssign);
  for (std::size_t i = 0; i < 4; ++i) {
    std::cout << line(Op::kRead);
  }
  std::cout << "name" << std::endl;
  return 0;
}
