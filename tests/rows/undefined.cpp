// Undefined behaviour on purpose, for sanitizers.t: a signed overflow, or an
// implicit conversion that truncates a value, as its argument asks; then it
// says that it went on.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  if (std::strcmp(argv[1], "overflow") == 0) {
    volatile int most = std::numeric_limits<int>::max();
    std::cout << most + argc << '\n';
  } else if (std::strcmp(argv[1], "truncation") == 0) {
    volatile std::uint32_t wide = 70000;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    const std::uint16_t narrow = wide;
#pragma GCC diagnostic pop
    std::cout << narrow << '\n';
  }
  std::cout << "went on\n";
  return 0;
}
