// Linked into an exercise's program by its check: makes standard output
// unbuffered before the program writes anything, so that what it wrote
// before a crash reaches the check and shows in its difference. std::cout,
// synchronised with stdio as it is by default, writes through standard
// output; its own state, std::unitbuf and exceptions among it, is left as it
// is, and so is what a failed write does.
#include <cstdio>

namespace {

#if defined(__GNUC__)
// Before the program's own objects with static storage, which may write.
__attribute__((constructor(101)))
#endif
void unbufferStandardOutput() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

#if !defined(__GNUC__)
const int unbuffered = (unbufferStandardOutput(), 0);
#endif

}  // namespace
