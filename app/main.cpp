// Shows a deep copy at work: a string built empty is given the text of two
// other strings in turn, and the trace lines of the string type show each
// constructor, each assignment and every character it copies.
#include <counted/string.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// Flushes standard output and reports on standard error if any of the run's
// output could not be written, as a full disk or a closed descriptor would
// cause. Returns the exit status: EXIT_SUCCESS, or EXIT_FAILURE after a report.
int finishOutput() {
  std::cout.flush();
  if (std::cout) {
    return EXIT_SUCCESS;
  }
  // Nothing is written once the stream has failed, so errno still holds the
  // reason of the first failed write.
  const int error = errno;
  std::cerr << "counted-string-demo: cannot write standard output: "
            << (error != 0 ? std::strerror(error) : "unknown error") << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main() {
  counted::String s1("hello world");
  counted::String s2;
  s2 = s1;
  std::cout << s2.getText() << std::endl;

  counted::String s3("name");
  s2 = s3;
  std::cout << s2.getText() << std::endl;
  return finishOutput();
}
