// Prints the demo's transcript and does nothing else: no strings, no copies.
#include <cstddef>
#include <iostream>

#include "trace_texts.hpp"

int main() {
  using namespace counted::trace;
  std::cout << kTextConstructor << kDefaultConstructor << kAssign;
  for (std::size_t i = 0; i < 11; ++i) {
    std::cout << kConstIndex;
  }
  std::cout << "hello world" << std::endl;
  std::cout << kTextConstructor << kAssign;
  for (std::size_t i = 0; i < 4; ++i) {
    std::cout << kConstIndex;
  }
  std::cout << "name" << std::endl;
  return 0;
}
