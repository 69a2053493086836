// A class that holds a String.
//
// Watch for: Named declares no copy operations, so the compiler's copy it
// member by member, and that copy is deep because String's own is. Moving a
// Named moves its members, and String, with no move constructor, copies.
#include <counted/string.hpp>

#include <iostream>
#include <utility>

namespace {

struct Named {
  counted::String name;
};

}  // namespace

int main() {
  Named a{counted::String("hi")};

  std::cout << "-- Named b = a;\n";
  Named b = a;
  std::cout << "-- b.name[0] = 'H';\n";
  b.name[0] = 'H';
  std::cout << "a holds " << a.name.getText() << ", b holds " << b.name.getText() << '\n';

  std::cout << "-- Named c = std::move(b);\n";
  const Named c = std::move(b);
  std::cout << "c holds " << c.name.getText() << '\n';
}
