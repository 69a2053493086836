// Reaches a function-local static string from a global initialiser, before
// main, then copies it into a string built at start-up in another file.
// Exits with 1 unless both strings hold what they should.
#include <cstdint>
#include <cstring>

#include "strings.hpp"

namespace {

const std::uint16_t lazyLength = lazyGreeting().getLength();

}  // namespace

int main() {
  greeting = lazyGreeting();
  const bool holds = lazyLength == 4 && std::strcmp(greeting.getText(), "lazy") == 0;
  return holds ? 0 : 1;
}
