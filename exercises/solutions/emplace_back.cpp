// Keeps three names in a vector, each built in the vector's own room.
#include <counted/string.hpp>

#include <iostream>
#include <vector>

int main() {
  std::vector<counted::String> names;
  names.reserve(3);
  names.emplace_back("Ann");
  names.emplace_back("Bob");
  names.emplace_back("Cy");
  std::cout << "the vector holds " << names.size() << " names\n";
}
