#ifndef COUNTED_MOVABLE_STRING_HPP
#define COUNTED_MOVABLE_STRING_HPP

#include <counted/detail/language.hpp>
// (language.hpp first: it stops a compile that is not C++17.)
#include <counted/detail/init_streams.hpp>

#include <cstdint>

namespace counted {

// `String` with moves, an announced end of life, and a number for each string.
//
// It does what `String` does in the same way: the same constructors and
// operators, the same 16-bit rules, and copies that read their source one
// character at a time through the read-only `operator[]`, with one line per
// character. On top of that it declares all five operations of the rule of
// five: a move constructor and a move assignment that take the
// source's buffer, and a destructor that announces itself.
//
// Every string gets a number as it is built: #1 for the first in a program,
// #2 for the next, and so on. Every line it writes names the string it is
// about, and a copy or a move names the string it came from too:
//
//   构造函数 #1
//   复制构造函数执行... #2 ← #1
//   operator[]const执行 #1          (one per character copied)
//   移动构造函数执行... #3 ← #2
//   operator=移动执行... #1 ← #3
//   swap执行 #1 #2
//   析构函数 #3
//
// No two strings of a program get the same number, and in each thread a
// string gets a higher number than those built before it, so a program that
// builds its strings in one thread numbers them the same way on every run;
// strings built in several threads get distinct numbers, in an order that
// depends on the run. The numbers come from one `std::atomic` counter, which
// takes no lock where the platform has lock-free 64-bit atomics. Threads
// otherwise as for `String` (string.hpp): lines interleave only as whole
// lines while `std::cout` is synchronised with stdio.
//
// A moved-from string is a valid empty string: length 0, `getText()` gives "",
// and it can be assigned to, read, indexed, copied, moved and ended like any
// other. Its terminator lives inside the string object itself, so a move
// allocates nothing, and no two strings ever share a buffer.
//
// The moves, `swap` and the destructor never throw: if their line cannot be
// written, because `std::cout` has exceptions enabled and its device fails,
// the stream's badbit records it, as it records any failed output.
class MovableString {
 public:
  // Builds an empty string in a buffer of one byte.
  MovableString();

  // Builds a string holding a copy of the NUL-terminated `source`, as
  // `String`'s text constructor does: a length of 65,536 or more is cut to its
  // low 16 bits, and a null `source` gives an empty string.
  explicit MovableString(const char* source);

  // Builds a deep copy of `source`: a buffer of its own, filled character by
  // character through `source`'s read-only `operator[]`.
  MovableString(const MovableString& source);

  // Takes `source`'s buffer and leaves `source` empty. Writes one line, copies
  // no character, allocates nothing: its cost does not depend on the length.
  MovableString(MovableString&& source) noexcept;

  // Makes this string a deep copy of `source` and releases the buffer it
  // replaces, with the strong guarantee of `String::operator=`: if allocation
  // or a trace write throws, this string is left unchanged and nothing leaks.
  // Assigning a string to itself writes its line and changes nothing.
  MovableString& operator=(const MovableString& source);

  // Releases this string's buffer, takes `source`'s and leaves `source` empty.
  // Writes one line, copies no character, allocates nothing. Moving a string
  // into itself writes its line and changes nothing.
  MovableString& operator=(MovableString&& source) noexcept;

  // Writes its line, then releases the buffer.
  ~MovableString();

  // Exchanges the two strings' texts: one line, no character copied, nothing
  // allocated. The numbers stay with the strings. `using std::swap;
  // swap(a, b);` finds the free function below, which calls this one.
  void swap(MovableString& other) noexcept;

  // The number of bytes held, not counting the terminator.
  [[nodiscard]] std::uint16_t getLength() const noexcept;

  // The NUL-terminated text. The pointer stays valid until the next
  // assignment to this string, a move from it, a swap, or its end of life.
  [[nodiscard]] char* getText() noexcept;
  [[nodiscard]] const char* getText() const noexcept;

  // The number this string was given when it was built, as its lines show it.
  [[nodiscard]] std::uint64_t getId() const noexcept;

  // The byte at `index`, as a reference into the buffer, under `String`'s
  // rules: an index equal to the length reaches the terminator (store nothing
  // but NUL there), an index beyond it the last byte, or the terminator of an
  // empty string.
  char& operator[](std::uint16_t index);

  // The byte at `index`, under the same rules as the modifiable form.
  char operator[](std::uint16_t index) const;

 private:
  // Takes `source`'s text, which is its buffer or, if it holds the terminator
  // inside itself, an empty text of this string's own; leaves `source` empty.
  // Releases nothing: the caller has.
  void takeTextOf(MovableString& source) noexcept;
  // Releases the buffer, unless it is the terminator inside this object.
  void release() noexcept;
  // Makes this string the empty string held inside itself.
  void becomeEmpty() noexcept;
  [[nodiscard]] bool holdsOwnTerminator() const noexcept;

  std::uint64_t id;
  std::uint16_t length = 0;
  char* text = nullptr;
  // The text of a moved-from string.
  char terminator = '\0';
};

// Exchanges the texts of `a` and `b`, as `a.swap(b)` does.
void swap(MovableString& a, MovableString& b) noexcept;

}  // namespace counted

#endif  // COUNTED_MOVABLE_STRING_HPP
