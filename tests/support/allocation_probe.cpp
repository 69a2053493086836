/*
 * Replaces the global array new and delete with versions over malloc and free that count
 * successful allocations, their bytes and the releases, and that can be armed to fail once.
 */
#include "allocation_probe.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic, as strings may be built in several threads at once.
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};
std::atomic<std::size_t> releases{0};
std::atomic<bool> failNext{false};

}  // namespace

namespace allocation_probe {

Counts counts() noexcept { return {allocations.load(), bytes.load(), releases.load()}; }

void failNextAllocation() noexcept { failNext = true; }

}  // namespace allocation_probe

void* operator new[](std::size_t size) {
  // The exchange disarms as it reads, so one arming fails exactly one call.
  if (failNext.exchange(false)) {
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would pass for a failure.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++allocations;
  bytes += size;
  return block;
}

void operator delete[](void* block) noexcept {
  if (block != nullptr) {
    ++releases;
  }
  std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept { operator delete[](block); }
