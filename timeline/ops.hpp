#ifndef COUNTED_STRING_TIMELINE_OPS_HPP
#define COUNTED_STRING_TIMELINE_OPS_HPP

// The operations that a trace line announces, and what is true of each: one
// definition of every predicate that the reader and the pictures ask.

#include <array>

namespace timeline {

enum class Op {
  kDefault,     // built empty
  kText,        // built from a text
  kCopy,        // built as a copy
  kMove,        // built by a move
  kAssign,      // copy assignment
  kMoveAssign,  // move assignment
  kIndex,       // the modifiable operator[]
  kRead,        // the read-only operator[]
  kSwap,        // a MovableString's swap
  kEnd,         // a MovableString's end
};

// Every operation, in the order a picture lists them.
inline constexpr std::array<Op, 10> kOps = {Op::kDefault, Op::kText,       Op::kCopy,  Op::kMove,
                                            Op::kAssign,  Op::kMoveAssign, Op::kIndex, Op::kRead,
                                            Op::kSwap,    Op::kEnd};

// It builds a string.
constexpr bool builds(Op op) {
  return op == Op::kDefault || op == Op::kText || op == Op::kCopy || op == Op::kMove;
}

// It takes what it holds from another string, its source: a copy or a move,
// built or assigned.
constexpr bool fromSource(Op op) {
  return op == Op::kCopy || op == Op::kMove || op == Op::kAssign || op == Op::kMoveAssign;
}

// It takes its source's buffer rather than copying its characters.
constexpr bool isMove(Op op) { return op == Op::kMove || op == Op::kMoveAssign; }

// It copies its source's characters, one read of the source for each.
constexpr bool copies(Op op) { return op == Op::kCopy || op == Op::kAssign; }

// The letter that stands for `op` in a picture, and what it means.
char markOf(Op op);
const char* meaningOf(Op op);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_OPS_HPP
