// A class that holds a string.
//
// Watch for: Named declares no copy or move operations, so the compiler's
// copy and move it member by member. Its copy is deep because the member's
// own copy is. Moving a Named moves its member: with a String member, which
// has no move constructor, that copies; with a MovableString member, it
// takes the member's buffer.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>
#include <utility>

namespace {

template <class Text>
struct Named {
  Text name;
};

template <class Text>
void copyAndMove() {
  Named<Text> a{Text("hi")};

  std::cout << "-- Named b = a;\n";
  Named<Text> b = a;
  std::cout << "-- b.name[0] = 'H';\n";
  b.name[0] = 'H';
  std::cout << "a holds " << a.name.getText() << ", b holds " << b.name.getText() << '\n';

  std::cout << "-- Named c = std::move(b);\n";
  const Named<Text> c = std::move(b);
  std::cout << "c holds " << c.name.getText() << '\n';
  std::cout << "-- the end of c, b and a\n";
}

}  // namespace

int main() {
  std::cout << "== String\n";
  copyAndMove<counted::String>();
  std::cout << "== MovableString\n";
  copyAndMove<counted::MovableString>();
}
