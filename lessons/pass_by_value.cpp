// Passing a string to a function.
//
// Watch for: a parameter taken by value is a copy of the argument, made at
// the call, when the argument is a named string. A temporary argument is not
// copied: the parameter is built from it in place. A const reference copies
// nothing. For a named argument, a function that takes a reference and copies
// inside pays the same as one that takes a value, only later; for a
// temporary, it still copies, where taking a value copies nothing.
#include <counted/string.hpp>

#include <iostream>

namespace {

void byValue(counted::String s) { std::cout << "byValue holds its own " << s.getText() << '\n'; }

void byConstReference(const counted::String& s) {
  std::cout << "byConstReference reads the caller's " << s.getText() << '\n';
}

void byReferenceThenCopy(const counted::String& s) {
  std::cout << "byReferenceThenCopy copies inside\n";
  const counted::String mine(s);
  std::cout << "and holds its own " << mine.getText() << '\n';
}

}  // namespace

int main() {
  const counted::String a("hi");

  std::cout << "-- byValue(a);\n";
  byValue(a);

  std::cout << "-- byValue(String(\"yo\"));\n";
  byValue(counted::String("yo"));

  std::cout << "-- byConstReference(a);\n";
  byConstReference(a);

  std::cout << "-- byReferenceThenCopy(a);\n";
  byReferenceThenCopy(a);
}
