// A growing std::vector<String>.
//
// Watch for: a vector that is full gets a larger buffer and copies every
// element into it (it would move them only with a move constructor that
// cannot throw, and String has none); five push_backs copy far more than five
// strings. With room reserved first, each push_back copies just the one
// string it is given.
#include <counted/string.hpp>

#include <iostream>
#include <vector>

namespace {

// Says how full `v` is, before it is given one more string.
void beforePushBack(const std::vector<counted::String>& v) {
  std::cout << "-- push_back: size " << v.size() << ", capacity " << v.capacity() << '\n';
}

}  // namespace

int main() {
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
