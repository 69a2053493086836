// Keeps three names in a vector.
#include <counted/string.hpp>

#include <iostream>
#include <vector>

int main() {
  std::vector<counted::String> names;
  // Makes room for three first, so none of the push_back calls below reallocates and relocates the
  // strings already stored.
  names.reserve(3);
  names.push_back(counted::String("Ann"));
  names.push_back(counted::String("Bob"));
  names.push_back(counted::String("Cy"));
  std::cout << "the vector holds " << names.size() << " names\n";
}
