/*
 * Each String owns a heap array, text, and keeps its length beside it: constructors allocate the
 * array, assignment replaces it and the destructor frees it. Constructors, assignment and indexing
 * write their trace line before touching either.
 */
#include <counted/string.hpp>

#include <memory>

#include "buffer.hpp"
#include "trace_line.hpp"
#include "writer.hpp"

namespace counted {
namespace {

using trace::Op;

// Writes `op`'s line, the first thing each operation that does work does.
void announce(Op op) { detail::writeLine(trace::lineOf(op)); }

}  // namespace

String::String() {
  announce(Op::kDefault);
  // An array even for one character, since assignment and the destructor release text with
  // delete[].
  text = new char[1]{'\0'};
}

String::String(const char* source) {
  announce(Op::kText);
  length = buffer::lengthOf(source);
  text = buffer::textCopy(source, length);
}

String::String(const String& source) {
  announce(Op::kCopy);
  length = source.getLength();
  text = buffer::copyOf(source, length).release();
}

String& String::operator=(const String& source) {
  announce(Op::kAssign);
  if (&source == this) {
    return *this;
  }
  const std::uint16_t newLength = source.getLength();
  std::unique_ptr<char[]> newText = buffer::copyOf(source, newLength);
  // The old array goes only once its replacement exists, so an allocation that throws leaves this
  // string unchanged.
  delete[] text;
  text = newText.release();
  length = newLength;
  return *this;
}

String::~String() { delete[] text; }

std::uint16_t String::getLength() const noexcept { return length; }

// The pointer dangles once another string is assigned to this one or it is destroyed.
char* String::getText() noexcept { return text; }

const char* String::getText() const noexcept { return text; }

char& String::operator[](std::uint16_t index) {
  announce(Op::kIndex);
  return text[position(index)];
}

char String::operator[](std::uint16_t index) const {
  announce(Op::kRead);
  return text[position(index)];
}

std::uint16_t String::position(std::uint16_t index) const noexcept {
  return buffer::position(length, index);
}

}  // namespace counted
