// What declaring a move does, and a move that cannot be made.
//
// Watch for: a class that declares a move operation, even as = default, has
// its implicit copy operations deleted, so it cannot be copied; with only its
// move constructor declared it cannot be assigned at all. A defaulted move
// constructor that cannot move a member is deleted, and a deleted defaulted
// move is left out of overload resolution: initialising from std::move(x)
// then runs the copy constructor, without an error, with a copy's lines.
#include <counted/movable_string.hpp>

#include <iostream>
#include <type_traits>
#include <utility>

namespace {

// Declares none of the five.
struct Implicit {
  counted::MovableString name;
};

// Declares its move constructor, and nothing else of the five.
class MoveDeclared {
 public:
  MoveDeclared(MoveDeclared&&) = default;

 private:
  counted::MovableString name;
};

// Deletes its move constructor and keeps its copy constructor.
struct CopyOnly {
  CopyOnly() = default;
  CopyOnly(const CopyOnly&) = default;
  CopyOnly(CopyOnly&&) = delete;
};

// A name and one more member, whose copy and move constructors it asks of
// the compiler; a template, so that one definition serves both members.
template <class Extra>
class Tagged {
 public:
  explicit Tagged(const char* text) : name(text) {}
  Tagged(const Tagged&) = default;
  Tagged(Tagged&&) noexcept = default;

  [[nodiscard]] const char* getText() const { return name.getText(); }

 private:
  counted::MovableString name;
  Extra extra{};
};

// Says, in words, which of the four copy and move operations T has.
template <class T>
void describe(const char* name) {
  std::cout << name << ": copy constructible "
            << std::is_copy_constructible_v<T> << ", copy assignable "
            << std::is_copy_assignable_v<T> << ", move constructible "
            << std::is_move_constructible_v<T> << ", move assignable "
            << std::is_move_assignable_v<T> << '\n';
}

}  // namespace

int main() {
  std::cout << std::boolalpha;
  std::cout << "-- which operations each has\n";
  describe<Implicit>("Implicit");
  describe<MoveDeclared>("MoveDeclared");

  Tagged<int> a("ab");
  std::cout << "-- Tagged<int> b(std::move(a));\n";
  const Tagged<int> b(std::move(a));
  std::cout << "b holds " << b.getText() << '\n';

  std::cout << "-- Tagged<CopyOnly>\n";
  std::cout << "CopyOnly: move constructible " << std::is_move_constructible_v<CopyOnly> << '\n';
  std::cout << "Tagged<CopyOnly>: move constructible "
            << std::is_move_constructible_v<Tagged<CopyOnly>> << '\n';
  Tagged<CopyOnly> c("cd");
  std::cout << "-- Tagged<CopyOnly> d(std::move(c));\n";
  // A copy from std::move(c) is the point, and reading c after it.
  const Tagged<CopyOnly> d(std::move(c));  // NOLINT(performance-move-const-arg)
  std::cout << "d holds " << d.getText() << ", c holds "
            << c.getText()  // NOLINT(bugprone-use-after-move)
            << '\n';
  std::cout << "-- the end of d, c, b and a\n";
}
