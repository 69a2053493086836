// Keeps couples in a vector, and a copy of one.
#include <counted/movable_string.hpp>

#include <iostream>
#include <vector>

namespace {

class Couple {
 public:
  Couple(const char* first, const char* second) : first_(first), second_(second) {}
  // Declaring a destructor suppresses the implicit moves, so a growing vector copies its couples.
  // The body prints before second_ and then first_ are destroyed.
  ~Couple() { std::cout << "-- a couple ends\n"; }

 private:
  counted::MovableString first_;
  counted::MovableString second_;
};

}  // namespace

int main() {
  std::vector<Couple> couples;
  std::cout << "-- the first couple\n";
  couples.emplace_back("Ann", "Bo");
  std::cout << "-- the second couple\n";
  couples.emplace_back("Cy", "Di");
  std::cout << "-- Couple kept = couples[0]; kept = couples[1];\n";
  Couple kept = couples[0];
  kept = couples[1];
  std::cout << "-- the couples end, the last first\n";
  // Popping from the back fixes the order: Cy and Di end before Ann and Bo.
  while (!couples.empty()) {
    couples.pop_back();
  }
  std::cout << "-- kept ends\n";
}
