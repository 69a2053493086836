// A class that owns a buffer and keeps the compiler's copy.
//
// Watch for: Shallow releases its buffer in its destructor but declares no
// copy operations, so the compiler's copy operations copy the pointer, not
// the text: after `Shallow b = a;` two objects own one buffer. A change
// through one shows in the other, and when both have ended the buffer has
// been released twice. That is undefined behaviour: run this program only
// under valgrind, which reports the second release and lets it go on.
#include <cstddef>
#include <cstring>
#include <iostream>

namespace {

class Shallow {
 public:
  // cppcheck-suppress [noCopyConstructor, noOperatorEq] ; the compiler's copy is the point
  explicit Shallow(const char* source) : text(new char[std::strlen(source) + 1]) {
    std::strcpy(text, source);
  }
  ~Shallow() { delete[] text; }

  [[nodiscard]] const char* getText() const { return text; }
  char& operator[](std::size_t index) { return text[index]; }

 private:
  char* text;
};

}  // namespace

int main() {
  // Each line goes out at once, so that it comes before what valgrind
  // reports, on standard error, as it happens.
  std::cout << std::unitbuf;
  {
    const Shallow a("hi");
    std::cout << "-- Shallow b = a;\n";
    {
      Shallow b = a;
      std::cout << "-- b[0] = 'H';\n";
      b[0] = 'H';
      std::cout << "a holds " << a.getText() << ", b holds " << b.getText() << '\n';
      std::cout << "-- b ends\n";
    }
    std::cout << "-- a ends\n";
  }
  std::cout << "-- main goes on\n";
}
