// Linked into a copy of the demo: when the program ends, after main's strings
// are gone, reports the program's own buffer allocations on standard error.
#include <cstdio>

#include "allocation_probe.hpp"

namespace {

struct Report {
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report() {
    const allocation_probe::Counts counts = allocation_probe::counts();
    std::fprintf(stderr, "allocations=%zu bytes=%zu releases=%zu\n", counts.allocations,
                 counts.bytes, counts.releases);
  }
};

const Report report;

}  // namespace
