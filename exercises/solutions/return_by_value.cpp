// Makes a greeting in a function and prints it. The function returns it, and
// C++17 builds the returned temporary straight into `greeting`.
#include <counted/movable_string.hpp>

#include <iostream>

namespace {

counted::MovableString makeGreeting() { return counted::MovableString("hello"); }

}  // namespace

int main() {
  const counted::MovableString greeting = makeGreeting();
  std::cout << greeting.getText() << '\n';
}
