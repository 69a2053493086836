#ifndef COUNTED_STRING_TIMELINE_OPS_HPP
#define COUNTED_STRING_TIMELINE_OPS_HPP

// The operations as the pictures show them: a mark and a meaning for each.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "trace_line.hpp"

namespace timeline {

// The operations, and what is true of each, as the trace format has them.
using counted::trace::builds;
using counted::trace::copies;
using counted::trace::fromSource;
using counted::trace::isMove;
using counted::trace::kOps;
using counted::trace::Op;

// The letter that stands for `op` in a picture, and what it means.
char markOf(Op op);
const char* meaningOf(Op op);

// Counts of operations as a picture shows them, by their marks: "t1 = 1 r11".
std::string countsText(const std::map<Op, std::size_t>& counts);

// Every mark and its meaning, "marks: o built empty, t built from a text,
// ...", on lines of at most `columns` characters.
std::vector<std::string> legendLines(std::size_t columns);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_OPS_HPP
