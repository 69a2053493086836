// Keeps one block of the free store until the process ends, still reachable
// through a global pointer, as a program that forgets to release it would.
namespace {

const char* kept = nullptr;

}  // namespace

int main() {
  kept = new char[8]{};
  return kept[0];
}
