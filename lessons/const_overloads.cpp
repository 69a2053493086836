// Which operator[] runs?
//
// Watch for: reading s[0] from a string that is not const runs the modifiable
// operator[], although nothing is changed. Only a const string, or
// std::as_const, runs the read-only one: overload resolution looks at the
// object, not at what you do with the result.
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
