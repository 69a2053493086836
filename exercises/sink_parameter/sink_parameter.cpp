// A person who keeps a name.
#include <counted/movable_string.hpp>

#include <iostream>

namespace {

class Person {
 public:
  // Binding the reference copies nothing; the initialiser then copies, since `name` is const, and
  // the caller's temporary ends after that.
  explicit Person(const counted::MovableString& name) : name_(name) {}

  [[nodiscard]] const char* name() const { return name_.getText(); }

 private:
  counted::MovableString name_;
};

}  // namespace

int main() {
  const Person ann{counted::MovableString("Ann")};
  std::cout << "this is " << ann.name() << '\n';
}
