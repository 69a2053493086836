// Puts five copies of a greeting into a vector, with room for all five made
// first, so that no string is copied twice.
#include <counted/string.hpp>

#include <iostream>
#include <vector>

int main() {
  const counted::String greeting("hi");
  std::vector<counted::String> greetings;
  greetings.reserve(5);
  for (int i = 0; i < 5; ++i) {
    greetings.push_back(greeting);
  }
  std::cout << "the vector holds " << greetings.size() << " greetings\n";
}
