// Copies and moves that are left out.
//
// Watch for: initialising a string from a temporary, and returning a
// temporary, build the string once, in its final place: C++17 guarantees it,
// so there is no copy or move to leave out. Returning a named local may be
// built in place too (named return value optimisation), but the language
// only allows that. This program is built twice, the second time with
// -fno-elide-constructors, which turns off what is only allowed: there the
// named local is moved out of the function, and ends, while the guaranteed
// cases stay as they were.
#include <counted/movable_string.hpp>

#include <iostream>

namespace {

counted::MovableString temporary() { return counted::MovableString("b"); }

counted::MovableString namedLocal() {
  counted::MovableString local("c");
  return local;
}

}  // namespace

int main() {
  std::cout << "-- MovableString a = MovableString(\"a\");\n";
  const counted::MovableString a = counted::MovableString("a");

  std::cout << "-- MovableString b = temporary();\n";
  const counted::MovableString b = temporary();

  std::cout << "-- MovableString c = namedLocal();\n";
  const counted::MovableString c = namedLocal();

  std::cout << "-- end of main\n";
}
