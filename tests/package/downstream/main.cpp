// Copies a string and prints the copy; exits with 1 unless the copy is deep.
#include <counted/string.hpp>

#include <cstring>
#include <iostream>

int main() {
  const counted::String original("downstream");
  counted::String copy;
  copy = original;
  std::cout << copy.getText() << '\n';
  const bool deep =
      copy.getText() != original.getText() && std::strcmp(copy.getText(), original.getText()) == 0;
  return deep ? 0 : 1;
}
