// Strings that the runtime builds and ends for the program, for
// source_lines.t: strings with static storage, which the C library's exit
// handlers end after main; a thread-local string, built where the thread
// first uses it; and a swap that a thread runs as its own function.
#include <counted/movable_string.hpp>

#include <functional>
#include <thread>

// Ended by its own destructor, which the exit handlers call themselves.
counted::MovableString alone("alone");

// Ended by Holder's destructor, the compiler's, whose line is its class's.
struct Holder {
  counted::MovableString text;
};
Holder held{counted::MovableString("held")};

// Ended by a function that the compiler writes for the array: g++'s at its
// line, clang's without one.
counted::MovableString row[] = {counted::MovableString("r0"), counted::MovableString("r1")};

// Built through the compiler's wrapper, where a thread first uses it.
thread_local counted::MovableString perThread("thread");

int main() {
  static_cast<void>(perThread[0]);
  counted::MovableString a("a");
  counted::MovableString b("b");
  std::thread(&counted::MovableString::swap, &a, std::ref(b)).join();
}
