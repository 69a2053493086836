// Strings with static storage in a file that includes nothing but the public
// header, so nothing else here makes std::cout ready for their constructors.
#include <counted/string.hpp>

#include "strings.hpp"

counted::String greeting("hi");

counted::String& lazyGreeting() {
  static counted::String lazy("lazy");
  return lazy;
}
