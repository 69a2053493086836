// A person who keeps a name. The constructor takes the name by value, which
// the caller's temporary builds in place, and moves it into the member.
#include <counted/movable_string.hpp>

#include <iostream>
#include <utility>

namespace {

class Person {
 public:
  explicit Person(counted::MovableString name) : name_(std::move(name)) {}

  [[nodiscard]] const char* name() const { return name_.getText(); }

 private:
  counted::MovableString name_;
};

}  // namespace

int main() {
  const Person ann{counted::MovableString("Ann")};
  std::cout << "this is " << ann.name() << '\n';
}
