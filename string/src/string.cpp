#include <counted/string.hpp>

#include <iostream>
#include <memory>
#include <string_view>

#include "buffer.hpp"
#include "source_lines.hpp"
#include "trace_texts.hpp"

namespace counted {
namespace {

// Trace lines end in their place in the program where the environment asks
// (source_lines.hpp).
[[maybe_unused]] const bool sourceLines = detail::installSourceLines();

// Writes a trace line as raw bytes: no padding from the caller's width, no
// flush, so the caller's formatting state is left for the caller's own output.
void announce(std::string_view line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

String::String() {
  announce(trace::kDefaultConstructor);
  text = new char[1]{'\0'};
}

String::String(const char* source) {
  announce(trace::kTextConstructor);
  length = buffer::lengthOf(source);
  text = buffer::textCopy(source, length);
}

String::String(const String& source) {
  announce(trace::kCopyConstructor);
  length = source.getLength();
  text = buffer::copyOf(source, length).release();
}

String& String::operator=(const String& source) {
  announce(trace::kAssign);
  if (&source == this) {
    return *this;
  }
  const std::uint16_t newLength = source.getLength();
  std::unique_ptr<char[]> newText = buffer::copyOf(source, newLength);
  delete[] text;
  text = newText.release();
  length = newLength;
  return *this;
}

String::~String() { delete[] text; }

std::uint16_t String::getLength() const noexcept { return length; }

char* String::getText() noexcept { return text; }

const char* String::getText() const noexcept { return text; }

char& String::operator[](std::uint16_t index) {
  announce(trace::kIndex);
  return text[position(index)];
}

char String::operator[](std::uint16_t index) const {
  announce(trace::kConstIndex);
  return text[position(index)];
}

std::uint16_t String::position(std::uint16_t index) const noexcept {
  return buffer::position(length, index);
}

}  // namespace counted
