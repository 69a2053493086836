#include <counted/movable_string.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>

#include "buffer.hpp"
#include "source_lines.hpp"
#include "trace_texts.hpp"

namespace counted {
namespace {

// Trace lines end in their place in the program where the environment asks
// (source_lines.hpp).
[[maybe_unused]] const bool sourceLines = detail::installSourceLines();

// The last number given to a string. Constant-initialised, so strings with
// static storage can be numbered before main.
std::atomic<std::uint64_t> lastId{0};

std::uint64_t nextId() noexcept { return lastId.fetch_add(1, std::memory_order_relaxed) + 1; }

// One trace line, built in place: the operation's words, " #" and the number
// of the string it is about, then for a copy or a move " ← #" and the
// number of its source. Written with one unformatted write, as String writes.
class Line {
 public:
  Line(std::string_view words, std::uint64_t self) {
    append(words);
    append(trace::kNumber);
    appendNumber(self);
  }

  // Names the string that a copy or a move came from.
  Line& from(std::uint64_t source) {
    append(trace::kFrom);
    appendNumber(source);
    return *this;
  }

  // Names the other string of a swap.
  Line& with(std::uint64_t other) {
    append(trace::kNumber);
    appendNumber(other);
    return *this;
  }

  // Writes the line and its newline to std::cout, with no flush.
  void write() {
    bytes_[size_++] = '\n';
    std::cout.write(bytes_.data(), static_cast<std::streamsize>(size_));
  }

  // The same, for the operations that must not throw: if std::cout throws,
  // its badbit already records the failure, so nothing is lost by stopping
  // the exception here.
  void writeNoThrow() noexcept {
    try {
      write();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the stream's state holds the failure
    }
  }

 private:
  void append(std::string_view part) noexcept {
    std::copy(part.begin(), part.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += part.size();
  }

  void appendNumber(std::uint64_t number) noexcept {
    char* const begin = bytes_.data() + size_;
    size_ =
        static_cast<std::size_t>(std::to_chars(begin, begin + kDigits, number).ptr - bytes_.data());
  }

  // The longest words, two numbers of up to 20 digits with the marks before
  // them, and a newline.
  static constexpr std::size_t kDigits = 20;
  static constexpr std::size_t kLongestWords = std::max({
      trace::wordsOf(trace::kDefaultConstructor).size(),
      trace::wordsOf(trace::kTextConstructor).size(),
      trace::wordsOf(trace::kCopyConstructor).size(),
      trace::wordsOf(trace::kIndex).size(),
      trace::wordsOf(trace::kConstIndex).size(),
      trace::wordsOf(trace::kAssign).size(),
      trace::kMoveConstructor.size(),
      trace::kMoveAssign.size(),
      trace::kDestructor.size(),
      trace::kSwap.size(),
  });
  std::array<char, kLongestWords + trace::kNumber.size() + kDigits +
                       std::max(trace::kFrom.size(), trace::kNumber.size()) + kDigits + 1>
      bytes_{};
  std::size_t size_ = 0;
};

}  // namespace

MovableString::MovableString() : id(nextId()) {
  Line(trace::wordsOf(trace::kDefaultConstructor), id).write();
  text = new char[1]{'\0'};
}

MovableString::MovableString(const char* source) : id(nextId()) {
  Line(trace::wordsOf(trace::kTextConstructor), id).write();
  length = buffer::lengthOf(source);
  text = buffer::textCopy(source, length);
}

MovableString::MovableString(const MovableString& source) : id(nextId()) {
  Line(trace::wordsOf(trace::kCopyConstructor), id).from(source.id).write();
  length = source.getLength();
  text = buffer::copyOf(source, length).release();
}

MovableString::MovableString(MovableString&& source) noexcept : id(nextId()) {
  Line(trace::kMoveConstructor, id).from(source.id).writeNoThrow();
  takeTextOf(source);
}

// The terminator inside the string is read only while the text is there, and
// a copy assignment gives the string a buffer of its own; so it assigns the
// terminator nothing.
// cppcheck-suppress operatorEqVarError
MovableString& MovableString::operator=(const MovableString& source) {
  Line(trace::wordsOf(trace::kAssign), id).from(source.id).write();
  if (&source == this) {
    return *this;
  }
  const std::uint16_t newLength = source.getLength();
  std::unique_ptr<char[]> newText = buffer::copyOf(source, newLength);
  release();
  text = newText.release();
  length = newLength;
  return *this;
}

MovableString& MovableString::operator=(MovableString&& source) noexcept {
  Line(trace::kMoveAssign, id).from(source.id).writeNoThrow();
  if (&source == this) {
    return *this;
  }
  release();
  takeTextOf(source);
  return *this;
}

MovableString::~MovableString() {
  Line(trace::kDestructor, id).writeNoThrow();
  release();
}

void MovableString::swap(MovableString& other) noexcept {
  Line(trace::kSwap, id).with(other.id).writeNoThrow();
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
  Line(trace::wordsOf(trace::kIndex), id).write();
  return text[buffer::position(length, index)];
}

char MovableString::operator[](std::uint16_t index) const {
  Line(trace::wordsOf(trace::kConstIndex), id).write();
  return text[buffer::position(length, index)];
}

void MovableString::takeTextOf(MovableString& source) noexcept {
  if (source.holdsOwnTerminator()) {
    becomeEmpty();
  } else {
    length = source.length;
    text = source.text;
  }
  source.becomeEmpty();
}

void MovableString::release() noexcept {
  if (!holdsOwnTerminator()) {
    delete[] text;
  }
}

void MovableString::becomeEmpty() noexcept {
  length = 0;
  terminator = '\0';
  text = &terminator;
}

bool MovableString::holdsOwnTerminator() const noexcept { return text == &terminator; }

}  // namespace counted
