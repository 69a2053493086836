// Two threads add to one counter with no synchronisation at all, as a
// program that forgets a lock would.
#include <thread>

namespace {

int counter = 0;

void add() {
  for (int i = 0; i < 1000; ++i) {
    ++counter;
  }
}

}  // namespace

int main() {
  std::thread first(add);
  std::thread second(add);
  first.join();
  second.join();
  return counter > 0 ? 0 : 1;
}
