// Shows a deep copy at work: a string built empty is given the text of two
// other strings in turn, and the trace lines of the string type show each
// constructor, each assignment and every character it copies.
#include <counted/string.hpp>

#include <iostream>

int main() {
  counted::String s1("hello world");
  counted::String s2;
  s2 = s1;
  std::cout << s2.getText() << std::endl;

  counted::String s3("name");
  s2 = s3;
  std::cout << s2.getText() << std::endl;
  return 0;
}
