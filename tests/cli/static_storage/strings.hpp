#ifndef COUNTED_STRING_TESTS_STATIC_STORAGE_STRINGS_HPP
#define COUNTED_STRING_TESTS_STATIC_STORAGE_STRINGS_HPP

#include <counted/string.hpp>

// A string built at start-up, and one built on first use.
extern counted::String greeting;
counted::String& lazyGreeting();

#endif  // COUNTED_STRING_TESTS_STATIC_STORAGE_STRINGS_HPP
