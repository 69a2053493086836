// Assigning a string to itself, and chained assignment.
//
// Watch for: assigning a string to itself announces the assignment and copies
// nothing. In `a = b = c` the right-hand assignment runs first, and `a` then
// copies `b` as it is after that: here both copy c's four characters.
#include <counted/string.hpp>

#include <iostream>

int main() {
  counted::String a("hi");
  counted::String b("abc");
  const counted::String c("wxyz");

  std::cout << "-- a = alias; (alias refers to a)\n";
  const counted::String& alias = a;
  a = alias;

  std::cout << "-- a = b = c;\n";
  a = b = c;
  std::cout << "a holds " << a.getText() << ", b holds " << b.getText() << '\n';
}
