// Exchanges the texts of two strings with their own swap, which exchanges the
// two buffers in one step; `using std::swap;` lets the same code swap any type.
#include <counted/movable_string.hpp>

#include <iostream>
#include <utility>

namespace {

void exchange(counted::MovableString& a, counted::MovableString& b) {
  using std::swap;
  swap(a, b);
}

}  // namespace

int main() {
  counted::MovableString left("left");
  counted::MovableString right("right");
  exchange(left, right);
  std::cout << "left holds " << left.getText() << ", right holds " << right.getText() << '\n';
}
