// Puts five copies of a greeting into a vector.
#include <counted/string.hpp>

#include <iostream>
#include <vector>

int main() {
  const counted::String greeting("hi");
  std::vector<counted::String> greetings;
  for (int i = 0; i < 5; ++i) {
    greetings.push_back(greeting);
  }
  std::cout << "the vector holds " << greetings.size() << " greetings\n";
}
