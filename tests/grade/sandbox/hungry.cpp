// Asks for more memory than the grader lets a program have.
#include <iostream>
#include <vector>

int main() {
  std::vector<char> plenty(std::size_t{8} << 30, 'x');
  std::cout << plenty.size() << '\n';
}
