// Returning a string from a function.
//
// Watch for: returning a temporary builds the string once, in the caller's
// variable; C++17 guarantees it. Returning a named local is elided too by the
// compilers here, which the language allows but does not require. Returning
// a parameter is never elided: without a move constructor it is a copy.
#include <counted/string.hpp>

#include <iostream>

namespace {

counted::String temporary() { return counted::String("hi"); }

counted::String namedLocal() {
  counted::String local("hi");
  return local;
}

// Taken by value on purpose: returning a by-value parameter is the point.
counted::String parameter(counted::String s) {  // NOLINT(performance-unnecessary-value-param)
  return s;
}

}  // namespace

int main() {
  std::cout << "-- String a = temporary();\n";
  const counted::String a = temporary();

  std::cout << "-- String b = namedLocal();\n";
  const counted::String b = namedLocal();

  std::cout << "-- String c = parameter(String(\"hi\"));\n";
  const counted::String c = parameter(counted::String("hi"));
}
