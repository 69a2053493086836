// Two threads each build and end strings of their own, writing their lines to
// the one std::cout, which is synchronised with stdio as it is by default.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <thread>

namespace {

void work() {
  for (int i = 0; i < 50; ++i) {
    const counted::String plain("s");
    const counted::MovableString numbered("m");
  }
}

}  // namespace

int main() {
  std::thread first(work);
  std::thread second(work);
  first.join();
  second.join();
}
