// Which operator[] runs?
//
// Watch for: reading s[0] from a string that is not const runs the modifiable
// operator[], although nothing is changed. The read-only one runs only when
// the string is reached as const: a const string, a const reference to it, or
// std::as_const. Overload resolution looks at the expression the call is made
// on, not at what you do with the result.
#include <counted/string.hpp>

#include <iostream>
#include <utility>

int main() {
  counted::String s("hi");
  const counted::String& view = s;

  std::cout << "-- char first = s[0];\n";
  const char first = s[0];

  std::cout << "-- char again = std::as_const(s)[0];\n";
  const char again = std::as_const(s)[0];

  std::cout << "-- char second = view[1];\n";
  const char second = view[1];

  std::cout << "read " << first << ", " << again << ", " << second << '\n';
}
