#ifndef COUNTED_STRING_HPP
#define COUNTED_STRING_HPP

#include <counted/detail/language.hpp>
// (language.hpp first: it stops a compile that is not C++17.)
#include <counted/detail/init_streams.hpp>

#include <cstdint>

namespace counted {

// A counted text string that owns its characters and announces its work.
//
// Each `String` holds up to 65,535 bytes in a NUL-terminated buffer of its
// own; copying never shares a buffer. Every constructor, both `operator[]`
// forms and `operator=` first write a fixed trace line to `std::cout` (an
// unformatted write, no flush), so a program's output shows which operation
// ran and how often. Copies read their source one character at a time through
// the read-only `operator[]`, so copying n characters writes n extra lines.
// The accessors and the destructor write nothing.
//
// The type declares no move operations on purpose, so that every copy shows.
// A move could announce itself too, but there is none: wherever one would run
// (assignment from a temporary, `std::move`, returning a by-value parameter),
// the copy operation runs instead, and is traced as a copy.
//
// Threads: a string must not be used in one thread while another thread
// changes it. Strings of different threads write to the one `std::cout`, and
// take no lock of their own: while `std::cout` is synchronised with stdio, as
// it is unless the program calls `std::ios_base::sync_with_stdio(false)`, the
// standard library makes that safe, and each line is written whole, so the
// lines of different threads interleave only as whole lines. Otherwise (no
// synchronisation, or a stream buffer of the program's own in `std::cout`),
// use strings in one thread at a time.
class String {
 public:
  // Builds an empty string in a buffer of one byte.
  String();

  // Builds a string holding a copy of the NUL-terminated `source`. A length of
  // 65,536 or more is cut to its low 16 bits (the count modulo 65,536), and the
  // string keeps that many leading bytes. A null `source` gives an empty
  // string. Costs one allocation and two passes over `source`: one to find its
  // length, one to copy it.
  explicit String(const char* source);

  // Builds a deep copy of `source`: a buffer of its own, filled character by
  // character through `source`'s read-only `operator[]`.
  String(const String& source);

  // Makes this string a deep copy of `source`, as the copy constructor does,
  // and releases the buffer it replaces. Strong guarantee: the new buffer is
  // allocated and filled before the old one is released, so if allocation
  // throws `std::bad_alloc`, or a trace write throws, this string is left
  // unchanged and nothing leaks. A trace write throws where `std::cout` has
  // exceptions enabled and the write fails (with `std::unitbuf` set too, see
  // docs/types.md). Assigning a string to itself writes its trace line and
  // changes nothing.
  String& operator=(const String& source);

  // Releases the buffer. Writes nothing.
  ~String();

  // The number of bytes held, not counting the terminator.
  [[nodiscard]] std::uint16_t getLength() const noexcept;

  // The NUL-terminated text. The pointer stays valid until the next
  // assignment to this string or its end of life.
  [[nodiscard]] char* getText() noexcept;
  [[nodiscard]] const char* getText() const noexcept;

  // The byte at `index`, as a reference into the buffer. An index equal to the
  // length reaches the terminator: store nothing but NUL there. An index beyond
  // the length reaches the last byte, or the terminator of an empty string, so
  // no index ever leaves the buffer.
  char& operator[](std::uint16_t index);

  // The byte at `index`, under the same rules as the modifiable form.
  char operator[](std::uint16_t index) const;

 private:
  // The buffer position that `index` refers to; always within the buffer.
  [[nodiscard]] std::uint16_t position(std::uint16_t index) const noexcept;

  std::uint16_t length = 0;
  char* text = nullptr;
};

}  // namespace counted

#endif  // COUNTED_STRING_HPP
