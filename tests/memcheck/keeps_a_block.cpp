// Keeps one block of the free store until the process ends, still reachable
// through a global pointer, as a program that forgets to release it would.
// The pointer is volatile, so that no optimiser leaves the block out.
namespace {

char* volatile kept = nullptr;

}  // namespace

int main() { kept = new char[8]{}; }
