// Initialise or assign?
//
// Watch for: `Text b(a);` and `Text c = a;` are the same thing, a copy
// construction, one line and one more per character. `Text d; d = a;` does
// more: a default construction, whose one-byte buffer is made only to be
// released, and then an assignment that copies the characters all the same.
// Assigning a temporary, `d = Text("yo");`, copies its characters into `d`
// when the type has no move assignment (String); MovableString's move
// assignment takes the temporary's buffer instead.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>

namespace {

template <class Text>
void initialiseOrAssign() {
  const Text a("hi");

  std::cout << "-- Text b(a);\n";
  const Text b(a);

  std::cout << "-- Text c = a;\n";
  const Text c = a;

  std::cout << "-- Text d; d = a;\n";
  Text d;
  d = a;

  std::cout << "-- d = Text(\"yo\");\n";
  d = Text("yo");
  std::cout << "-- the end of d, c, b and a\n";
}

}  // namespace

int main() {
  std::cout << "== String\n";
  initialiseOrAssign<counted::String>();
  std::cout << "== MovableString\n";
  initialiseOrAssign<counted::MovableString>();
}
