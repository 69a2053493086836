// A growing std::vector, of String and of MovableString.
//
// Watch for: a vector that is full gets a larger buffer and moves or copies
// every element into it. It moves them only when their move constructor
// cannot throw; String has none, so it copies, and five push_backs copy far
// more than five strings. With room reserved first, each push_back copies
// just the one string it is given. MovableString's move constructor is
// noexcept, so its vector copies each string once and moves the rest.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>
#include <vector>

namespace {

// Says how full `v` is, before it is given one more string.
template <class Text>
void beforePushBack(const std::vector<Text>& v) {
  std::cout << "-- push_back: size " << v.size() << ", capacity " << v.capacity() << '\n';
}

void withString() {
  const counted::String s("hi");

  std::vector<counted::String> grown;
  for (int i = 0; i < 5; ++i) {
    beforePushBack(grown);
    grown.push_back(s);
  }

  std::vector<counted::String> reserved;
  std::cout << "-- reserve(5)\n";
  reserved.reserve(5);
  for (int i = 0; i < 5; ++i) {
    beforePushBack(reserved);
    reserved.push_back(s);
  }
}

void withMovableString() {
  const counted::MovableString s("hi");

  std::vector<counted::MovableString> grown;
  for (int i = 0; i < 5; ++i) {
    grown.push_back(s);  // NOLINT(performance-inefficient-vector-operation): growth is the point
  }
}

}  // namespace

int main() {
  std::cout << "== String\n";
  withString();
  std::cout << "== MovableString\n";
  withMovableString();
}
