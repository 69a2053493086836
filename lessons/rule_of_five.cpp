// The five operations of the rule of five.
//
// Watch for: which one runs depends on where the new value comes from. A
// string initialised or assigned from an lvalue is a copy, one line per
// character. Initialised from std::move(x), or assigned from it or from a
// temporary, it is a move: one line, no character copied. (Initialised from
// a temporary, it is neither: C++17 builds it in place.) Every string ends
// with a line of its own. A moved-from string is empty, not broken: it can be
// read, assigned to and used again, which is more than the standard library
// promises for most of its own types, whose moved-from objects are only
// "valid but unspecified" unless it says otherwise (a moved-from
// std::unique_ptr, for one, is null). A class that declares the five as
// = default, as Tagged does, writes no noexcept: its defaulted moves are
// noexcept because its member's are, which is what a vector asks of them.
#include <counted/movable_string.hpp>

#include <iostream>
#include <type_traits>
#include <utility>

namespace {

class Tagged {
 public:
  explicit Tagged(const char* text) : tag(text) {}
  Tagged(const Tagged&) = default;
  Tagged(Tagged&&) = default;
  Tagged& operator=(const Tagged&) = default;
  Tagged& operator=(Tagged&&) = default;
  ~Tagged() = default;

 private:
  counted::MovableString tag;
};

}  // namespace

int main() {
  const counted::MovableString a("hi");

  std::cout << "-- MovableString b(a);\n";
  counted::MovableString b(a);

  std::cout << "-- MovableString c(std::move(b));\n";
  counted::MovableString c(std::move(b));
  // Reading b after the move is the point: a moved-from string is valid, and empty.
  std::cout << "b holds \"" << b.getText()  // NOLINT(bugprone-use-after-move)
            << "\", length " << b.getLength() << '\n';

  std::cout << "-- c = a;\n";
  c = a;

  std::cout << "-- b = MovableString(\"new\");\n";
  b = counted::MovableString("new");
  std::cout << "b holds " << b.getText() << '\n';

  std::cout << "is_nothrow_move_constructible_v<Tagged>: " << std::boolalpha
            << std::is_nothrow_move_constructible_v<Tagged> << '\n';

  std::cout << "-- end of main\n";
}
