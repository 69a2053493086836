// Greets two people by name.
#include <counted/string.hpp>

#include <iostream>

namespace {

// Prints a greeting for `name`, which it only reads: a reference to const
// copies nothing.
void greet(const counted::String& name) { std::cout << "hello, " << name.getText() << '\n'; }

}  // namespace

int main() {
  const counted::String ann("Ann");
  const counted::String bob("Bob");
  greet(ann);
  greet(bob);
}
