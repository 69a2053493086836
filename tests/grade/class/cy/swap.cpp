// Writes a line, then never ends.
#include <iostream>

int main() {
  std::cout << "looping" << std::endl;
  for (volatile bool again = true; again;) {
  }
}
