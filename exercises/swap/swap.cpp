// Exchanges the texts of two strings.
#include <counted/movable_string.hpp>

#include <iostream>

namespace {

void exchange(counted::MovableString& a, counted::MovableString& b) {
  // Saves a's text before the next line overwrites it: `kept` holds "left", a becomes "right",
  // then b takes "left" from `kept`.
  const counted::MovableString kept(a);
  a = b;
  b = kept;
}

}  // namespace

int main() {
  counted::MovableString left("left");
  counted::MovableString right("right");
  exchange(left, right);
  std::cout << "left holds " << left.getText() << ", right holds " << right.getText() << '\n';
}
