// Swapping two strings.
//
// Watch for: the classic swap through a temporary is one copy construction
// and two assignments, so it copies three strings' worth of characters: a's
// twice and b's once. With no move operations, std::swap does exactly the
// same.
#include <counted/string.hpp>

#include <iostream>
#include <utility>

int main() {
  counted::String a("ab");
  counted::String b("yz");

  std::cout << "-- String t(a); a = b; b = t;\n";
  const counted::String t(a);
  a = b;
  b = t;
  std::cout << "a is " << a.getText() << ", b is " << b.getText() << '\n';

  std::cout << "-- std::swap(a, b);\n";
  std::swap(a, b);
  std::cout << "a is " << a.getText() << ", b is " << b.getText() << '\n';
}
