// Model-based fuzz target for counted::String.
//
// The input is read as a sequence of operations on a small pool of strings.
// Next to each string the harness keeps a model, a std::string holding what the
// string must hold, and next to the captured std::cout the trace it must have
// written. After every operation both are compared, together with the
// invariants: a terminator at position length, and no two strings sharing a
// buffer. Any difference aborts with a message.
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

#include "trace_texts.hpp"

namespace {

using counted::String;

constexpr std::size_t kPoolSize = 4;
constexpr std::size_t kMaxOperations = 64;

void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "counted_string_fuzzer: %s\n", what);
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

class Harness {
 public:
  Harness() { saved_ = std::cout.rdbuf(&captured_); }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness() { std::cout.rdbuf(saved_); }

  void run(Input& in) {
    for (std::optional<String>& s : strings_) {
      s.emplace();
      expect(counted::trace::kDefaultConstructor);
    }
    check();
    for (std::size_t step = 0; step < kMaxOperations && !in.empty(); ++step) {
      apply(in);
      check();
    }
  }

 private:
  void apply(Input& in) {
    switch (in.byte() % 8) {
      case 0: {  // construct from a short text
        const std::size_t slot = in.slot();
        const std::string text = in.text(in.byte() % 64);
        strings_[slot].emplace(text.c_str());
        model_[slot] = text;
        expect(counted::trace::kTextConstructor);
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
        strings_[slot].emplace(text.c_str());
        model_[slot] = text.substr(0, size % 65536);
        expect(counted::trace::kTextConstructor);
        break;
      }
      case 2: {  // default construction
        const std::size_t slot = in.slot();
        strings_[slot].emplace();
        model_[slot].clear();
        expect(counted::trace::kDefaultConstructor);
        break;
      }
      case 3: {  // copy construction from another string of the pool
        const std::size_t target = in.slot();
        std::size_t source = in.slot();
        if (source == target) {
          source = (source + 1) % kPoolSize;
        }
        strings_[target].emplace(*strings_[source]);
        model_[target] = model_[source];
        expect(counted::trace::kCopyConstructor);
        expect(repeated(counted::trace::kConstIndex, model_[source].size()));
        break;
      }
      case 4: {  // assignment, self-assignment included
        const std::size_t target = in.slot();
        const std::size_t source = in.slot();
        const char* const before = strings_[target]->getText();
        String& result = (*strings_[target] = *strings_[source]);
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
        const String& s = *strings_[slot];
        const char got = s[index];
        expect(counted::trace::kConstIndex);
        require(got == charAt(slot, index), "read-only operator[] gave the wrong character");
        break;
      }
      default: {  // modifiable indexing: read, or write a byte
        const std::size_t slot = in.slot();
        const std::uint16_t index = pickIndex(in, slot);
        const std::uint8_t value = in.byte();
        char& place = (*strings_[slot])[index];
        expect(counted::trace::kIndex);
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
    }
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
    expect(counted::trace::kAssign);
    if (target != source) {
      expect(repeated(counted::trace::kConstIndex, model_[source].size()));
      model_[target] = model_[source];
    }
  }

  void expect(std::string_view trace) { expected_ += trace; }

  void check() {
    require(captured_.str() == expected_, "the trace differs from the rules");
    captured_.str("");
    expected_.clear();
    for (std::size_t i = 0; i < kPoolSize; ++i) {
      const String& s = *strings_[i];
      const std::string& model = model_[i];
      require(s.getLength() == model.size(), "wrong length");
      require(std::memcmp(s.getText(), model.data(), model.size()) == 0, "wrong text");
      require(s.getText()[model.size()] == '\0', "no terminator at position length");
      for (std::size_t j = 0; j < i; ++j) {
        require(s.getText() != strings_[j]->getText(), "two strings share a buffer");
      }
    }
  }

  std::optional<String> strings_[kPoolSize];
  std::string model_[kPoolSize];
  std::stringbuf captured_;
  std::streambuf* saved_ = nullptr;
  std::string expected_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Harness harness;
  harness.run(in);
  return 0;
}
