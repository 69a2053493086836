// Swapping two strings.
//
// Watch for: the classic swap through a temporary is one copy construction
// and two assignments, so it copies three strings' worth of characters: a's
// twice and b's once. With no move operations, std::swap does exactly the
// same to String. MovableString has moves: std::swap costs it three moves and
// no character, and its own swap, which generic code finds with
// `using std::swap; swap(a, b);`, exchanges the two buffers in one step.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>
#include <utility>

namespace {

void withString() {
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

void withMovableString() {
  counted::MovableString a("ab");
  counted::MovableString b("yz");

  std::cout << "-- std::swap(a, b);\n";
  std::swap(a, b);
  std::cout << "a is " << a.getText() << ", b is " << b.getText() << '\n';

  std::cout << "-- using std::swap; swap(a, b);\n";
  using std::swap;
  swap(a, b);
  std::cout << "a is " << a.getText() << ", b is " << b.getText() << '\n';
}

}  // namespace

int main() {
  std::cout << "== String\n";
  withString();
  std::cout << "== MovableString\n";
  withMovableString();
}
