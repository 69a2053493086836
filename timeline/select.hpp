#ifndef COUNTED_STRING_TIMELINE_SELECT_HPP
#define COUNTED_STRING_TIMELINE_SELECT_HPP

// The choice of strings, --strings: a run with only some of its strings.

#include <cstdint>
#include <set>

#include "trace.hpp"

namespace timeline {

// `run` with only the strings of `strings`, and the arrows between them: an
// event of a chosen string with one that is not keeps its mark, not its
// arrow.
Run only(const Run& run, const std::set<std::uint64_t>& strings);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_SELECT_HPP
