// Initialise or assign?
//
// Watch for: `String b(a);` and `String c = a;` are the same thing, a copy
// construction, one line and one more per character. `String d; d = a;` does
// more: a default construction, whose one-byte buffer is made only to be
// released, and then an assignment that copies the characters all the same.
#include <counted/string.hpp>

#include <iostream>

int main() {
  const counted::String a("hi");

  std::cout << "-- String b(a);\n";
  const counted::String b(a);

  std::cout << "-- String c = a;\n";
  const counted::String c = a;

  std::cout << "-- String d; d = a;\n";
  counted::String d;
  d = a;
}
