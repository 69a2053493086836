#ifndef COUNTED_DETAIL_INIT_STREAMS_HPP
#define COUNTED_DETAIL_INIT_STREAMS_HPP

#include <ios>

namespace counted::detail {

// Every file that includes a header of this library constructs one of these
// before its own objects with static storage, as <iostream> does, so
// `std::cout` is ready for the strings such a file builds at start-up, in any
// link order. As with <iostream>, this covers the files that include it: code
// in a file without it that runs before this file's start-up gets no such
// promise. It runs once per file at start-up and costs nothing per operation.
// Both are global objects with constructors on purpose, so clang's warnings
// about such objects are silenced for them alone.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wglobal-constructors"
#pragma clang diagnostic ignored "-Wexit-time-destructors"
#endif
static const std::ios_base::Init initStreams;

// The same for source lines: every file that includes a header of this
// library constructs one of these next, before its own objects with static
// storage, so that whether trace lines name their lines of code
// (COUNTED_STRING_SOURCE_LINES, docs/timeline.md) is decided before such a
// file builds a string, in any link order. The first one built in a
// program reads the environment, once; it costs nothing per operation, and
// nothing is undone as the program ends.
struct DecideSourceLines {
  DecideSourceLines() noexcept;
};
static const DecideSourceLines decideSourceLines;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace counted::detail

#endif  // COUNTED_DETAIL_INIT_STREAMS_HPP
