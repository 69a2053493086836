// Writes a line, then writes through a null pointer.
#include <iostream>

int main() {
  std::cout << "before the null write\n";
  volatile int* const nowhere = nullptr;
  *nowhere = 1;
}
