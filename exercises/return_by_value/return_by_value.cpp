// Makes a greeting in a function and prints it.
#include <counted/movable_string.hpp>

#include <iostream>

namespace {

// Puts a greeting into `out`.
void makeGreeting(counted::MovableString& out) { out = counted::MovableString("hello"); }

}  // namespace

int main() {
  counted::MovableString greeting;
  makeGreeting(greeting);
  std::cout << greeting.getText() << '\n';
}
