/*
 * Numbers strings from one atomic counter and writes each operation's trace line before touching
 * the buffer. `text` points either at a heap array that the string owns or at the `terminator`
 * inside the same object, and holdsOwnTerminator() tells the two apart, which decides whether
 * release() deletes. Moves and swap pass heap pointers along, but call becomeEmpty() for the
 * inside case, since a pointer into another string would dangle once that string ends.
 */
#include <counted/movable_string.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "buffer.hpp"
#include "trace_line.hpp"
#include "writer.hpp"

namespace counted {
namespace {

// The last number given to a string. Constant-initialised, so strings with
// static storage can be numbered before main.
std::atomic<std::uint64_t> lastId{0};

// fetch_add returns the value before the addition, so the first string gets 0 + 1. Relaxed order
// is enough: the numbers need only be distinct, and no other data depends on them.
std::uint64_t nextId() noexcept { return lastId.fetch_add(1, std::memory_order_relaxed) + 1; }

using detail::writeLine;
using detail::writeLineNoThrow;
using trace::Line;
using trace::Op;

}  // namespace

MovableString::MovableString() : id(nextId()) {
  writeLine(Line(Op::kDefault, id).text());
  text = new char[1]{'\0'};
}

MovableString::MovableString(const char* source) : id(nextId()) {
  writeLine(Line(Op::kText, id).text());
  // A source of 65,537 bytes gives length 1, and only its first byte is copied.
  length = buffer::lengthOf(source);
  text = buffer::textCopy(source, length);
}

MovableString::MovableString(const MovableString& source) : id(nextId()) {
  writeLine(Line(Op::kCopy, id).from(source.id).text());
  length = source.getLength();
  text = buffer::copyOf(source, length).release();
}

MovableString::MovableString(MovableString&& source) noexcept : id(nextId()) {
  writeLineNoThrow(Line(Op::kMove, id).from(source.id).text());
  takeTextOf(source);
}

// The terminator inside the string is read only while the text is there, and
// a copy assignment gives the string a buffer of its own; so it assigns the
// terminator nothing.
// cppcheck-suppress operatorEqVarError
MovableString& MovableString::operator=(const MovableString& source) {
  writeLine(Line(Op::kAssign, id).from(source.id).text());
  if (&source == this) {
    return *this;
  }
  const std::uint16_t newLength = source.getLength();
  std::unique_ptr<char[]> newText = buffer::copyOf(source, newLength);
  // The copy is complete and nothing from here on throws, so the old buffer can go.
  release();
  text = newText.release();
  length = newLength;
  return *this;
}

MovableString& MovableString::operator=(MovableString&& source) noexcept {
  writeLineNoThrow(Line(Op::kMoveAssign, id).from(source.id).text());
  // Without this check, release() would delete the very buffer that takeTextOf() then takes.
  if (&source == this) {
    return *this;
  }
  release();
  takeTextOf(source);
  return *this;
}

MovableString::~MovableString() {
  writeLineNoThrow(Line(Op::kEnd, id).text());
  release();
}

void MovableString::swap(MovableString& other) noexcept {
  writeLineNoThrow(Line(Op::kSwap, id).with(other.id).text());
  // Both answers are needed before the exchange, because afterwards each `text` is the other
  // string's pointer.
  const bool mineInside = holdsOwnTerminator();
  const bool theirsInside = other.holdsOwnTerminator();
  std::swap(length, other.length);
  std::swap(text, other.text);
  // A terminator held inside a string stays with that string.
  if (theirsInside) {
    becomeEmpty();
  }
  if (mineInside) {
    other.becomeEmpty();
  }
}

void swap(MovableString& a, MovableString& b) noexcept { a.swap(b); }

std::uint16_t MovableString::getLength() const noexcept { return length; }

char* MovableString::getText() noexcept { return text; }

const char* MovableString::getText() const noexcept { return text; }

std::uint64_t MovableString::getId() const noexcept { return id; }

char& MovableString::operator[](std::uint16_t index) {
  writeLine(Line(Op::kIndex, id).text());
  return text[buffer::position(length, index)];
}

char MovableString::operator[](std::uint16_t index) const {
  writeLine(Line(Op::kRead, id).text());
  return text[buffer::position(length, index)];
}

void MovableString::takeTextOf(MovableString& source) noexcept {
  if (source.holdsOwnTerminator()) {
    becomeEmpty();
  } else {
    length = source.length;
    text = source.text;
  }
  // Also keeps the source's destructor from deleting the buffer that has just changed hands.
  source.becomeEmpty();
}

void MovableString::release() noexcept {
  if (!holdsOwnTerminator()) {
    delete[] text;
  }
}

void MovableString::becomeEmpty() noexcept {
  length = 0;
  // Written again because the modifiable operator[] and getText() let callers reach this byte.
  terminator = '\0';
  text = &terminator;
}

bool MovableString::holdsOwnTerminator() const noexcept { return text == &terminator; }

}  // namespace counted
