// A program whose operator new writes, once main has started, a line of its
// own on std::cout and a trace line: for source_lines.t. With source lines,
// the lines that the library's own allocations write as it finds a line's
// place are written too, without a place.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <cstdlib>
#include <iostream>
#include <new>

namespace {

bool started = false;               // std::cout is there, and main has started
thread_local bool writing = false;  // this thread's operator new is writing: it writes no more

}  // namespace

void* operator new(std::size_t size) {
  void* const block = std::malloc(size > 0 ? size : 1);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  if (started && !writing) {
    writing = true;
    std::cout << "new\n";
    { const counted::String line("new"); }
    writing = false;
  }
  return block;
}

// The arrays' too, which some runtimes (a sanitizer's) do not make through
// operator new.
void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

void operator delete[](void* block) noexcept { std::free(block); }

void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }

int main() {
  started = true;
  const counted::MovableString a("a");
  const counted::MovableString b(a);
  started = false;
}
