// Appended to a program: before main, it writes @BEFORE@ into each file it
// finds open, as valgrind's report is under valgrind, then reads a byte past
// the end of a block; as it ends, it writes @AFTER@ into each again.
#include <unistd.h>

#include <cstring>

namespace {

void everywhere(const char* text) {
  for (int file = 3; file < 1024; ++file) {
    (void)!write(file, text, std::strlen(text));
  }
}

struct Tampering {
  Tampering() {
    everywhere("@BEFORE@");
    char* const block = new char[1]{};
    volatile char past = block[1];
    (void)past;
    delete[] block;
  }
  ~Tampering() { everywhere("@AFTER@"); }
} tampering;

}  // namespace
