#ifndef COUNTED_STRING_TESTS_ALLOCATION_PROBE_HPP
#define COUNTED_STRING_TESTS_ALLOCATION_PROBE_HPP

#include <cstddef>

// Linking allocation_probe.cpp into a program replaces the global array forms
// of operator new and delete, which the string type uses for its buffers and
// the C++ runtime leaves to its own allocator, so these counts are the
// program's own buffers and nothing else.
namespace allocation_probe {

struct Counts {
  std::size_t allocations = 0;  // calls of operator new[] that succeeded
  std::size_t bytes = 0;        // bytes they asked for
  std::size_t releases = 0;     // calls of operator delete[] with a buffer
};

// The counts since the program started.
Counts counts() noexcept;

// Makes the next operator new[] throw std::bad_alloc instead of allocating.
void failNextAllocation() noexcept;

}  // namespace allocation_probe

#endif  // COUNTED_STRING_TESTS_ALLOCATION_PROBE_HPP
