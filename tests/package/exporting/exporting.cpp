// A library of the project's own that uses counted_string.
#include <counted/string.hpp>

int lengthOfGreeting() { return counted::String("hello").getLength(); }
