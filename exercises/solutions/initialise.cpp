// Keeps a copy of a title, built as a copy from the start.
#include <counted/string.hpp>

#include <iostream>

int main() {
  const counted::String title("Dr");
  const counted::String copy(title);
  std::cout << "the copy holds " << copy.getText() << '\n';
}
