// Assignment by copy and swap.
//
// Watch for: Label has one assignment, which takes its source by value and
// swaps. From an lvalue the parameter is a copy, from std::move(x) a move,
// and either is made before the function runs, so before the Label
// changes: if the copy throws, the Label is as it was (the strong
// guarantee). The swap cannot throw, and the parameter, holding the old
// text, ends before the next statement. The price: one more swap and one
// more end than a plain assignment, and a full copy even when a Label is
// assigned to itself.
#include <counted/movable_string.hpp>

#include <iostream>
#include <utility>

namespace {

class Label {
 public:
  explicit Label(const char* source) : text(source) {}
  Label(const Label&) = default;
  Label(Label&&) noexcept = default;

  // Copy and move assignment both: `source` is a copy or a move of the
  // right-hand side, made by the caller.
  Label& operator=(Label source) noexcept {
    swap(source);
    return *this;
  }

  void swap(Label& other) noexcept { text.swap(other.text); }

  [[nodiscard]] const char* getText() const { return text.getText(); }

 private:
  counted::MovableString text;
};

}  // namespace

int main() {
  Label a("hi");
  const Label b("yo");
  Label c("new");

  std::cout << "-- a = b;\n";
  a = b;
  std::cout << "a holds " << a.getText() << '\n';

  std::cout << "-- a = std::move(c);\n";
  a = std::move(c);
  std::cout << "a holds " << a.getText() << '\n';

  std::cout << "-- a = alias; (alias refers to a)\n";
  const Label& alias = a;
  a = alias;
  std::cout << "a holds " << a.getText() << '\n';
  std::cout << "-- the end of c, b and a\n";
}
