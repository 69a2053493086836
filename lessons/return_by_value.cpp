// Returning a string from a function.
//
// Watch for: returning a temporary builds the string once, in the caller's
// variable; C++17 guarantees it. Returning a named local is elided too by the
// compilers here, which the language allows but does not require. Returning
// a parameter is never elided: String has no move constructor, so it is
// copied; MovableString's is moved, and the parameter, left empty, ends.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>

namespace {

template <class Text>
Text temporary() {
  return Text("hi");
}

template <class Text>
Text namedLocal() {
  Text local("hi");
  return local;
}

// Taken by value on purpose: returning a by-value parameter is the point.
template <class Text>
Text parameter(Text s) {  // NOLINT(performance-unnecessary-value-param)
  return s;
}

template <class Text>
void returnEach() {
  std::cout << "-- a = temporary();\n";
  const Text a = temporary<Text>();

  std::cout << "-- b = namedLocal();\n";
  const Text b = namedLocal<Text>();

  std::cout << "-- c = parameter(Text(\"hi\"));\n";
  const Text c = parameter(Text("hi"));
  std::cout << "-- the end of c, b and a\n";
}

}  // namespace

int main() {
  std::cout << "== String\n";
  returnEach<counted::String>();
  std::cout << "== MovableString\n";
  returnEach<counted::MovableString>();
}
