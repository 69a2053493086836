// Model-based fuzz target for counted::String and counted::MovableString.
//
// The input is read as a sequence of operations on a small pool of strings of
// one type, then again for the other; MovableString adds its moves and swaps.
// Next to each string the harness keeps a model, a std::string holding what the
// string must hold, and next to the captured std::cout the trace it must have
// written. After every operation both are compared, together with the
// invariants: a terminator at position length, no two strings sharing a
// buffer, and for MovableString each string's number. Any difference aborts
// with a message.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "trace_line.hpp"

// Set, each prediction of the trace has its last byte changed, as a wrong
// model would predict it, so that the replay can show that the comparison
// tells such a trace from the right one.
bool fuzzMispredict = false;

namespace {

using counted::MovableString;
using counted::String;
using counted::trace::Op;

constexpr std::size_t kPoolSize = 4;
constexpr std::size_t kMaxOperations = 64;

void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "counted-string-fuzzer: %s\n", what);
    std::abort();
  }
}

// Hands out the input's bytes; past the end it gives zeros.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  [[nodiscard]] bool empty() const { return offset_ >= size_; }

  std::uint8_t byte() { return offset_ < size_ ? data_[offset_++] : 0; }

  std::uint16_t u16() {
    const auto high = static_cast<unsigned>(byte());
    return static_cast<std::uint16_t>((high << 8U) | byte());
  }

  std::size_t slot() { return byte() % kPoolSize; }

  // Up to `count` bytes, as a NUL-terminated text ends at the first NUL.
  std::string text(std::size_t count) {
    std::string out;
    while (count-- > 0 && !empty()) {
      const char c = static_cast<char>(byte());
      if (c == '\0') {
        break;
      }
      out += c;
    }
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// The rules, written plainly: what the type must hold, return and write.
std::string repeated(std::string_view line, std::size_t times) {
  std::string out;
  out.reserve(line.size() * times);
  for (std::size_t i = 0; i < times; ++i) {
    out += line;
  }
  return out;
}

// The buffer position an index reaches in a text of `length` bytes.
std::size_t positionFor(std::size_t length, std::uint16_t index) {
  if (index <= length) {
    return index;
  }
  return length == 0 ? 0 : length - 1;
}

// What each type writes. String's lines are fixed; MovableString's carry the
// number of the string they are about and, for a copy or a move, its source's.
template <class Text>
struct Lines;

template <>
struct Lines<String> {
  static constexpr bool kMovable = false;
  static std::string said(Op op, std::uint64_t /*self*/) {
    return std::string(counted::trace::lineOf(op));
  }
  static std::string said(Op op, std::uint64_t /*self*/, std::uint64_t /*from*/) {
    return std::string(counted::trace::lineOf(op));
  }
};

template <>
struct Lines<MovableString> {
  static constexpr bool kMovable = true;
  static std::string said(Op op, std::uint64_t self) {
    return std::string(counted::trace::Line(op, self).text());
  }
  static std::string said(Op op, std::uint64_t self, std::uint64_t from) {
    return std::string(counted::trace::Line(op, self).from(from).text());
  }
};

// How many operations the harness has applied to each type, for the replay
// driver to report.
std::size_t operationsApplied[2] = {};

template <class Text>
class Harness {
  using Said = Lines<Text>;

 public:
  Harness() { saved_ = std::cout.rdbuf(&captured_); }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness() {
    // The strings end while std::cout is still captured.
    for (std::optional<Text>& s : strings_) {
      s.reset();
    }
    std::cout.rdbuf(saved_);
  }

  void run(Input& in) {
    for (std::size_t slot = 0; slot < kPoolSize; ++slot) {
      build(slot, [](std::optional<Text>& s) { s.emplace(); });
      model_[slot].clear();
      expect(Said::said(Op::kDefault, ids_[slot]));
    }
    check();
    for (std::size_t step = 0; step < kMaxOperations && !in.empty(); ++step) {
      apply(in);
      check();
      ++operationsApplied[Said::kMovable ? 1 : 0];
    }
    // Each string ends with its line.
    for (std::size_t slot = 0; slot < kPoolSize; ++slot) {
      strings_[slot].reset();
      ended(slot);
    }
    requireTrace("the trace of the strings' end differs from the rules");
  }

 private:
  void apply(Input& in) {
    switch (in.byte() % (Said::kMovable ? 12 : 8)) {
      case 0: {  // construct from a short text
        const std::size_t slot = in.slot();
        const std::string text = in.text(in.byte() % 64);
        build(slot, [&text](std::optional<Text>& s) { s.emplace(text.c_str()); });
        model_[slot] = text;
        expect(Said::said(Op::kText, ids_[slot]));
        break;
      }
      case 1: {  // construct from a long text, up to twice the 16-bit range
        const std::size_t slot = in.slot();
        // One field per statement, so every compiler reads them in this order.
        const std::size_t low = in.u16();
        const std::size_t high = (in.byte() & 1U) != 0 ? 65536U : 0U;
        const std::size_t size = high + low;
        std::string text;
        text.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
          text += static_cast<char>('a' + i % 26);
        }
        build(slot, [&text](std::optional<Text>& s) { s.emplace(text.c_str()); });
        model_[slot] = text.substr(0, size % 65536);
        expect(Said::said(Op::kText, ids_[slot]));
        break;
      }
      case 2: {  // default construction
        const std::size_t slot = in.slot();
        build(slot, [](std::optional<Text>& s) { s.emplace(); });
        model_[slot].clear();
        expect(Said::said(Op::kDefault, ids_[slot]));
        break;
      }
      case 3: {  // copy construction from another string of the pool
        const std::size_t target = in.slot();
        const std::size_t source = other(target, in.slot());
        build(target, [this, source](std::optional<Text>& s) { s.emplace(*strings_[source]); });
        model_[target] = model_[source];
        expect(Said::said(Op::kCopy, ids_[target], ids_[source]));
        expect(repeated(Said::said(Op::kRead, ids_[source]), model_[source].size()));
        break;
      }
      case 4: {  // assignment, self-assignment included
        const std::size_t target = in.slot();
        const std::size_t source = in.slot();
        const char* const before = strings_[target]->getText();
        Text& result = (*strings_[target] = *strings_[source]);
        require(&result == &*strings_[target], "operator= returned another object");
        modelAssign(target, source);
        if (target == source) {
          require(strings_[target]->getText() == before, "self-assignment replaced the buffer");
        }
        break;
      }
      case 5: {  // chained assignment: a = (b = c)
        const std::size_t a = in.slot();
        const std::size_t b = in.slot();
        const std::size_t c = in.slot();
        *strings_[a] = (*strings_[b] = *strings_[c]);
        modelAssign(b, c);
        modelAssign(a, b);
        break;
      }
      case 6: {  // read-only indexing
        const std::size_t slot = in.slot();
        const std::uint16_t index = pickIndex(in, slot);
        const Text& s = *strings_[slot];
        const char got = s[index];
        expect(Said::said(Op::kRead, ids_[slot]));
        require(got == charAt(slot, index), "read-only operator[] gave the wrong character");
        break;
      }
      case 7: {  // modifiable indexing: read, or write a byte
        const std::size_t slot = in.slot();
        const std::uint16_t index = pickIndex(in, slot);
        const std::uint8_t value = in.byte();
        char& place = (*strings_[slot])[index];
        expect(Said::said(Op::kIndex, ids_[slot]));
        require(place == charAt(slot, index), "operator[] reached the wrong character");
        const std::size_t position = positionFor(model_[slot].size(), index);
        if (position < model_[slot].size()) {
          place = static_cast<char>(value);
          model_[slot][position] = static_cast<char>(value);
        } else {
          place = '\0';  // the terminator may hold nothing else
        }
        break;
      }
      default:
        if constexpr (Said::kMovable) {
          applyMove(in);
        }
        break;
    }
  }

  // The operations that only MovableString has.
  void applyMove(Input& in) {
    switch (in.byte() % 4) {
      case 0: {  // move construction from another string of the pool
        const std::size_t target = in.slot();
        const std::size_t source = other(target, in.slot());
        const char* const buffer = strings_[source]->getText();
        const bool ownsBuffer = !ownTerminator_[source];
        build(target,
              [this, source](std::optional<Text>& s) { s.emplace(std::move(*strings_[source])); });
        expect(Said::said(Op::kMove, ids_[target], ids_[source]));
        modelMove(target, source);
        require(!ownsBuffer || strings_[target]->getText() == buffer,
                "the move constructor did not take the source's buffer");
        break;
      }
      case 1: {  // move assignment, self-move included
        const std::size_t target = in.slot();
        const std::size_t source = in.slot();
        const char* const buffer = strings_[source]->getText();
        const bool ownsBuffer = !ownTerminator_[source];
        Text& result = (*strings_[target] = std::move(*strings_[source]));
        require(&result == &*strings_[target], "operator= returned another object");
        expect(Said::said(Op::kMoveAssign, ids_[target], ids_[source]));
        if (target != source) {
          modelMove(target, source);
        }
        require(!ownsBuffer || strings_[target]->getText() == buffer,
                "the move assignment did not take the source's buffer");
        break;
      }
      case 2: {  // swap as generic code calls it, self-swap included
        const std::size_t a = in.slot();
        const std::size_t b = in.slot();
        const char* const aBuffer = strings_[a]->getText();
        const char* const bBuffer = strings_[b]->getText();
        using std::swap;
        swap(*strings_[a], *strings_[b]);
        // Buffers of the free store change hands; a terminator inside a string stays.
        require(ownTerminator_[b] || strings_[a]->getText() == bBuffer,
                "swap did not hand over the buffer");
        require(ownTerminator_[a] || strings_[b]->getText() == aBuffer,
                "swap did not hand over the buffer");
        expect(std::string(counted::trace::Line(Op::kSwap, ids_[a]).with(ids_[b]).text()));
        std::swap(model_[a], model_[b]);
        std::swap(ownTerminator_[a], ownTerminator_[b]);
        break;
      }
      default: {  // std::swap: a temporary and three moves
        const std::size_t a = in.slot();
        const std::size_t b = other(a, in.slot());
        std::swap(*strings_[a], *strings_[b]);
        const std::uint64_t temporary = nextId_++;
        expect(Said::said(Op::kMove, temporary, ids_[a]));
        expect(Said::said(Op::kMoveAssign, ids_[a], ids_[b]));
        expect(Said::said(Op::kMoveAssign, ids_[b], temporary));
        expect(Said::said(Op::kEnd, temporary));
        std::swap(model_[a], model_[b]);
        std::swap(ownTerminator_[a], ownTerminator_[b]);
        break;
      }
    }
  }

  // Builds a new string in `slot` with `emplace`, after the old one ends, and
  // gives it the next number.
  template <class Emplace>
  void build(std::size_t slot, Emplace emplace) {
    if (strings_[slot].has_value()) {
      ended(slot);
    }
    emplace(strings_[slot]);
    ownTerminator_[slot] = false;
    if constexpr (Said::kMovable) {
      // The numbers go on from wherever earlier inputs left the counter.
      if (nextId_ == 0) {
        nextId_ = strings_[slot]->getId();
      }
      ids_[slot] = nextId_++;
    }
  }

  // The line of the end of the string in `slot`.
  void ended(std::size_t slot) {
    if constexpr (Said::kMovable) {
      expect(Said::said(Op::kEnd, ids_[slot]));
    }
  }

  void modelMove(std::size_t target, std::size_t source) {
    model_[target] = model_[source];
    ownTerminator_[target] = ownTerminator_[source];
    model_[source].clear();
    ownTerminator_[source] = true;
  }

  [[nodiscard]] static std::size_t other(std::size_t slot, std::size_t pick) {
    return pick == slot ? (pick + 1) % kPoolSize : pick;
  }

  // Most indexes near the text, some anywhere in the 16-bit range.
  std::uint16_t pickIndex(Input& in, std::size_t slot) {
    const std::uint16_t raw = in.u16();
    if ((raw & 0x8000U) != 0) {
      return raw;
    }
    return static_cast<std::uint16_t>(raw % (model_[slot].size() + 2));
  }

  [[nodiscard]] char charAt(std::size_t slot, std::uint16_t index) const {
    const std::string& text = model_[slot];
    const std::size_t position = positionFor(text.size(), index);
    return position < text.size() ? text[position] : '\0';
  }

  void modelAssign(std::size_t target, std::size_t source) {
    expect(Said::said(Op::kAssign, ids_[target], ids_[source]));
    if (target != source) {
      expect(repeated(Said::said(Op::kRead, ids_[source]), model_[source].size()));
      model_[target] = model_[source];
      ownTerminator_[target] = false;
    }
  }

  void expect(std::string_view trace) { expected_ += trace; }

  // The captured trace is the predicted one, byte for byte.
  void requireTrace(const char* what) {
    if (fuzzMispredict && !expected_.empty()) {
      expected_.back() = static_cast<char>(expected_.back() ^ 1);
    }
    require(captured_.str() == expected_, what);
  }

  void check() {
    requireTrace("the trace differs from the rules");
    captured_.str("");
    expected_.clear();
    for (std::size_t i = 0; i < kPoolSize; ++i) {
      const Text& s = *strings_[i];
      const std::string& model = model_[i];
      require(s.getLength() == model.size(), "wrong length");
      require(std::memcmp(s.getText(), model.data(), model.size()) == 0, "wrong text");
      require(s.getText()[model.size()] == '\0', "no terminator at position length");
      if constexpr (Said::kMovable) {
        require(s.getId() == ids_[i], "a string has the wrong number");
      }
      for (std::size_t j = 0; j < i; ++j) {
        require(s.getText() != strings_[j]->getText(), "two strings share a buffer");
      }
    }
  }

  std::optional<Text> strings_[kPoolSize];
  std::string model_[kPoolSize];
  // Whether the string in a slot holds the terminator inside itself, as a
  // moved-from MovableString does, rather than a buffer of the free store.
  bool ownTerminator_[kPoolSize] = {};
  std::uint64_t ids_[kPoolSize] = {};
  std::uint64_t nextId_ = 0;
  std::stringbuf captured_;
  std::streambuf* saved_ = nullptr;
  std::string expected_;
};

}  // namespace

// The operations applied since the program started: to String, to MovableString.
std::size_t fuzzOperationsApplied(bool movable) { return operationsApplied[movable ? 1 : 0]; }

// Each input runs on both types: the same bytes, read as each type's operations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    Input in(data, size);
    Harness<String>().run(in);
  }
  Input in(data, size);
  Harness<MovableString>().run(in);
  return 0;
}
