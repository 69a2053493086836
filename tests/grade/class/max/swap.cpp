// Writes a line coloured by a terminal's escape sequence, and a byte that no
// encoding of the trace lines reads.
#include <iostream>

int main() {
  std::cout << "\033[31mred\033[0m\n";
  std::cout << "\xff\n";
}
