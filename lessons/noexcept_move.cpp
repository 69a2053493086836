// A move constructor without noexcept, in a growing vector.
//
// Watch for: a full std::vector that grows moves its elements into the new
// buffer if their move constructor cannot throw (std::move_if_noexcept);
// otherwise it copies them, if they can be copied, so that a throw would
// leave the old elements whole. A move constructor written without noexcept
// therefore costs a copy of every element at each growth, although it never
// throws. (An element that cannot be copied is moved all the same, and the
// vector then gives up its promise to be left as it was if a move throws.)
#include <counted/movable_string.hpp>

#include <iostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Moves its string, but does not say that the move cannot throw.
class MayThrow {
 public:
  explicit MayThrow(const char* text) : name(text) {}
  MayThrow(const MayThrow&) = default;
  // Without noexcept on purpose: that is what the vector looks at.
  MayThrow(MayThrow&& other)  // NOLINT(performance-noexcept-move-constructor)
      : name(std::move(other.name)) {}

 private:
  counted::MovableString name;
};

// The same, saying so.
class NoThrow {
 public:
  explicit NoThrow(const char* text) : name(text) {}
  NoThrow(const NoThrow&) = default;
  NoThrow(NoThrow&& other) noexcept : name(std::move(other.name)) {}

 private:
  counted::MovableString name;
};

// The compiler's move constructor is noexcept when its members' are.
struct Implicit {
  counted::MovableString name;
};
static_assert(std::is_nothrow_move_constructible_v<Implicit>);

// The same two pushes for each: the second finds the vector full.
template <typename Element>
void pushTwo() {
  std::vector<Element> v;
  std::cout << "-- v.emplace_back(\"ab\"); capacity " << v.capacity() << '\n';
  v.emplace_back("ab");
  std::cout << "-- v.emplace_back(\"cd\"); capacity " << v.capacity() << '\n';
  v.emplace_back("cd");
  std::cout << "-- v ends\n";
}

}  // namespace

int main() {
  std::cout << "-- std::vector<MayThrow> v;\n";
  pushTwo<MayThrow>();

  std::cout << "-- std::vector<NoThrow> v;\n";
  pushTwo<NoThrow>();
}
