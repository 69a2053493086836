#include "allocation_probe.hpp"

#include <cstdlib>
#include <new>

namespace {

allocation_probe::Counts totals;
bool failNext = false;

}  // namespace

namespace allocation_probe {

Counts counts() noexcept { return totals; }

void failNextAllocation() noexcept { failNext = true; }

}  // namespace allocation_probe

void* operator new[](std::size_t size) {
  if (failNext) {
    failNext = false;
    throw std::bad_alloc();
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++totals.allocations;
  totals.bytes += size;
  return block;
}

void operator delete[](void* block) noexcept {
  if (block != nullptr) {
    ++totals.releases;
  }
  std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept { operator delete[](block); }
