#include <counted/string.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

#include "trace_texts.hpp"

namespace counted {
namespace {

// Writes a trace line as raw bytes: no padding from the caller's width, no
// flush, so the caller's formatting state is left for the caller's own output.
void announce(std::string_view line) {
  std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// A new buffer of `length` + 1 bytes holding `source`'s first `length`
// characters, read through its read-only operator[], and a terminator. The
// buffer is owned by the unique_ptr until the caller takes it, so nothing
// leaks if a trace write throws.
std::unique_ptr<char[]> copyOf(const String& source, std::uint16_t length) {
  std::unique_ptr<char[]> buffer(new char[std::size_t{length} + 1]);
  for (std::uint16_t i = 0; i < length; ++i) {
    buffer[i] = source[i];
  }
  buffer[length] = '\0';
  return buffer;
}

}  // namespace

String::String() {
  announce(trace::kDefaultConstructor);
  text = new char[1]{'\0'};
}

String::String(const char* source) {
  announce(trace::kTextConstructor);
  const std::size_t fullLength = source == nullptr ? 0 : std::strlen(source);
  // Deliberately modulo 65,536: longer texts keep only that many bytes.
  length = static_cast<std::uint16_t>(fullLength);
  text = new char[std::size_t{length} + 1];
  std::copy_n(source, length, text);
  text[length] = '\0';
}

String::String(const String& source) {
  announce(trace::kCopyConstructor);
  length = source.getLength();
  text = copyOf(source, length).release();
}

String& String::operator=(const String& source) {
  announce(trace::kAssign);
  if (&source == this) {
    return *this;
  }
  const std::uint16_t newLength = source.getLength();
  std::unique_ptr<char[]> newText = copyOf(source, newLength);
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
  if (index <= length) {
    return index;
  }
  // Beyond the end: the last character, or the terminator of an empty string.
  return length == 0 ? 0 : static_cast<std::uint16_t>(length - 1);
}

}  // namespace counted
