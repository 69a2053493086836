#ifndef COUNTED_STRING_BUFFER_HPP
#define COUNTED_STRING_BUFFER_HPP

// The rules that String and MovableString share for their buffers: the 16-bit
// length of a text, where an index reaches, and the character-by-character
// copy through the source's read-only operator[].

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace counted::buffer {

// The length a string built from the NUL-terminated `source` holds: its byte
// count cut to 16 bits, deliberately modulo 65,536; 0 for a null `source`.
inline std::uint16_t lengthOf(const char* source) noexcept {
  return static_cast<std::uint16_t>(source == nullptr ? 0 : std::strlen(source));
}

// A new buffer holding `source`'s first `length` bytes and a terminator.
inline char* textCopy(const char* source, std::uint16_t length) {
  char* const text = new char[std::size_t{length} + 1];
  std::copy_n(source, length, text);
  text[length] = '\0';
  return text;
}

// The buffer position that `index` reaches in a string of `length` bytes:
// the index itself up to the terminator; beyond it, the last character, or
// the terminator of an empty string. Always within the buffer.
inline std::uint16_t position(std::uint16_t length, std::uint16_t index) noexcept {
  if (index <= length) {
    return index;
  }
  return length == 0 ? 0 : static_cast<std::uint16_t>(length - 1);
}

// A new buffer of `length` + 1 bytes holding `source`'s first `length`
// characters, read through its read-only operator[], and a terminator. The
// buffer is owned by the unique_ptr until the caller takes it, so nothing
// leaks if a trace write throws.
template <class Source>
std::unique_ptr<char[]> copyOf(const Source& source, std::uint16_t length) {
  std::unique_ptr<char[]> copy(new char[std::size_t{length} + 1]);
  char* const characters = copy.get();
  for (std::uint16_t i = 0; i < length; ++i) {
    characters[i] = source[i];
  }
  characters[length] = '\0';
  return copy;
}

}  // namespace counted::buffer

#endif  // COUNTED_STRING_BUFFER_HPP
