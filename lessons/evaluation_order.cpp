// A trace line inside your own line.
//
// Watch for: in `std::cout << "first: " << s[0]`, C++17 evaluates the operands
// of << from left to right, so "first: " is written before s[0] runs, and the
// trace line that s[0] writes lands in the middle of your line. Reading the
// character into a local first keeps your line whole.
#include <counted/string.hpp>

#include <iostream>

int main() {
  const counted::String s("hi");

  std::cout << "-- in one expression\n";
  std::cout << "first: " << s[0] << '\n';

  std::cout << "-- read first, then print\n";
  const char first = s[0];
  std::cout << "first: " << first << '\n';
}
