// A label that keeps its text in a buffer of its own. Its copy assignment
// does nothing for a label assigned to itself, and otherwise makes the new
// buffer before it releases the one it replaces, so that a failure to make it
// leaves the label as it was.
#include <cstddef>
#include <cstring>
#include <iostream>

namespace {

// The label's buffers, each announced as it is made and as it is released.
char* newBuffer(const char* text) {
  std::cout << "new char[] for " << text << '\n';
  char* const buffer = new char[std::strlen(text) + 1];
  std::strcpy(buffer, text);
  return buffer;
}

void deleteBuffer(const char* buffer) {
  std::cout << "delete[] of " << buffer << '\n';
  delete[] buffer;
}

class Label {
 public:
  explicit Label(const char* text) : text_(newBuffer(text)) {}
  Label(const Label& other) : text_(newBuffer(other.text_)) {}
  ~Label() { deleteBuffer(text_); }

  Label& operator=(const Label& other) {
    if (&other == this) {
      return *this;
    }
    char* const copy = newBuffer(other.text_);
    deleteBuffer(text_);
    text_ = copy;
    return *this;
  }

  [[nodiscard]] const char* text() const { return text_; }

 private:
  char* text_;
};

}  // namespace

int main() {
  Label a("Ann");
  const Label b("Bob");
  std::cout << "-- a = b;\n";
  a = b;
  std::cout << "-- a = itself;\n";
  const Label& itself = a;
  a = itself;
  std::cout << "a is " << a.text() << ", b is " << b.text() << '\n';
}
