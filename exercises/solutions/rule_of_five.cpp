// Keeps couples in a vector, and a copy of one. Couple declares a destructor, so the compiler
// gives it no moves; it declares all five operations of the rule of five, the moves
// among them (defaulted, so noexcept as its members' are), and a growing
// vector moves its couples instead of copying them.
#include <counted/movable_string.hpp>

#include <iostream>
#include <vector>

namespace {

class Couple {
 public:
  Couple(const char* first, const char* second) : first_(first), second_(second) {}
  Couple(const Couple&) = default;
  Couple(Couple&&) noexcept = default;
  Couple& operator=(const Couple&) = default;
  Couple& operator=(Couple&&) noexcept = default;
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
  while (!couples.empty()) {
    couples.pop_back();
  }
  std::cout << "-- kept ends\n";
}
