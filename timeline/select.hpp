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

// The strings reachable from `id` along copy and move arrows, built or
// assigned, either way: `id` and every string its value came from or went
// to, as --follow N chooses them. Empty where `run` has no such string.
std::set<std::uint64_t> followed(const Run& run, std::uint64_t id);

// `run` up to its event `events`, not that one: a part of it, whose strings
// built before the cut and ended after it are alive at its end.
Run firstEvents(const Run& run, std::size_t events);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_SELECT_HPP
