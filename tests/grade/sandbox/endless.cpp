// Writes without end.
#include <iostream>

int main() {
  for (;;) {
    std::cout << "again and again\n";
  }
}
