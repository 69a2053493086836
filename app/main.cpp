// Shows a deep copy at work: a string built empty is given the text of two
// other strings in turn, and the trace lines of the string type show each
// constructor, each assignment and every character it copies.
#include <counted/string.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// The cause of the first write to standard output that failed: 0 while none
// has, -1 if the failure left no cause in errno.
int failure = 0;

// Notes the cause of a failed write, read right after the flush that made
// it, std::endl's: output reaches the device only there, as nothing here
// fills std::cout's buffer, and every line the run writes comes before one
// of main's own. A failed stream writes nothing more, so the first failure is
// the one noted.
void noteFailure() {
  if (!std::cout && failure == 0) {
    failure = errno != 0 ? errno : -1;
  }
  errno = 0;
}

// Prints `text` and a line end, and flushes.
void printLine(const char* text) {
  std::cout << text << std::endl;
  noteFailure();
}

}  // namespace

int main() {
  errno = 0;
  counted::String s1("hello world");
  counted::String s2;
  s2 = s1;
  printLine(s2.getText());

  counted::String s3("name");
  s2 = s3;
  printLine(s2.getText());

  if (failure == 0) {
    return EXIT_SUCCESS;
  }
  std::cerr << "counted-string-demo: cannot write standard output: "
            << (failure > 0 ? std::strerror(failure) : "unknown error") << '\n';
  return EXIT_FAILURE;
}
