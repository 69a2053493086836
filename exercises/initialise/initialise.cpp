// Keeps a copy of a title.
#include <counted/string.hpp>

#include <iostream>

int main() {
  const counted::String title("Dr");
  counted::String copy;
  copy = title;
  std::cout << "the copy holds " << copy.getText() << '\n';
}
