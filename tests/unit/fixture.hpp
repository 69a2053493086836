#ifndef COUNTED_STRING_TESTS_FIXTURE_HPP
#define COUNTED_STRING_TESTS_FIXTURE_HPP

// What the unit tests of both string types share: the trace lines they
// expect, std::cout captured or made to throw for each test, and checks of a
// string's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "allocation_probe.hpp"
#include "trace_line.hpp"

namespace counted_test {

// The trace lines as this build writes them, in the words of the trace
// format's table (whose words trace_words_test.cpp checks), so that the tests
// expect the exact bytes.
struct Traces {
  std::string defaultConstructor;
  std::string textConstructor;
  std::string copyConstructor;
  std::string index;
  std::string constIndex;
  std::string assign;
  // MovableString's own words, without a newline, and the arrow between a
  // string's number and its source's.
  std::string moveConstructor;
  std::string moveAssign;
  std::string destructor;
  std::string swap;
  std::string from;
};

inline const Traces& traces() {
  using counted::trace::lineOf;
  using counted::trace::Op;
  using counted::trace::wordsOf;
  static const Traces built = [] {
    const std::string_view from = counted::trace::fromOf();  // " ← #"
    return Traces{std::string(lineOf(Op::kDefault)),
                  std::string(lineOf(Op::kText)),
                  std::string(lineOf(Op::kCopy)),
                  std::string(lineOf(Op::kIndex)),
                  std::string(lineOf(Op::kRead)),
                  std::string(lineOf(Op::kAssign)),
                  std::string(wordsOf(Op::kMove)),
                  std::string(wordsOf(Op::kMoveAssign)),
                  std::string(wordsOf(Op::kEnd)),
                  std::string(wordsOf(Op::kSwap)),
                  std::string(from.substr(1, from.size() - 3))};
  }();
  return built;
}

// `n` letters, a to z over and over. Positions a multiple of 256 apart, and
// fewer than 13 × 256 apart, hold different letters, so an index that loses
// its high bits reads a visibly wrong one.
inline std::string cycling(std::size_t n) {
  std::string out(n, ' ');
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = static_cast<char>('a' + i % 26);
  }
  return out;
}

inline std::string repeated(const std::string& line, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) {
    out += line;
  }
  return out;
}

// Compares two traces byte for byte and, where they differ, says where. Unlike
// EXPECT_EQ it computes no line diff, which for the trace of a copy of 65,535
// characters would need memory quadratic in its line count.
inline ::testing::AssertionResult sameTrace(const char* gotExpression, const char* wantExpression,
                                            const std::string& got, const std::string& want) {
  if (got == want) {
    return ::testing::AssertionSuccess();
  }
  const auto mismatch = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  const auto at = static_cast<std::size_t>(mismatch.first - got.begin());
  const auto line = std::count(want.begin(), mismatch.second, '\n') + 1;
  return ::testing::AssertionFailure()
         << gotExpression << " (" << got.size() << " bytes) differs from " << wantExpression << " ("
         << want.size() << " bytes) first at byte " << at << ", line " << line << ":\n  got:  \""
         << got.substr(at, 40) << "\"\n  want: \"" << want.substr(at, 40) << '"';
}

// A stream buffer that keeps what is written and counts flush requests and
// writes. It has no buffer of its own, so each character or run of
// characters that a stream hands it is one write. It keeps at most 16 MiB,
// some ten times the longest trace a test expects, and refuses more: a copy
// that never ends then fails its test at the time limit instead of filling
// the machine's memory.
class CaptureBuffer : public std::streambuf {
 public:
  [[nodiscard]] int flushes() const { return flushes_; }

  // The writes since the last take().
  [[nodiscard]] std::ptrdiff_t writes() const { return writes_; }

  // What has been written since the last call.
  std::string take() {
    std::string written;
    written.swap(kept_);
    writes_ = 0;
    return written;
  }

 protected:
  int sync() override {
    ++flushes_;
    return 0;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    ++writes_;
    if (n > kRoom - static_cast<std::streamsize>(kept_.size())) {
      return 0;
    }
    kept_.append(s, static_cast<std::size_t>(n));
    return n;
  }

  int_type overflow(int_type c) override {
    ++writes_;
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    if (static_cast<std::streamsize>(kept_.size()) >= kRoom) {
      return traits_type::eof();
    }
    kept_.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  static constexpr std::streamsize kRoom = std::streamsize{16} << 20;
  std::string kept_;
  std::ptrdiff_t writes_ = 0;
  int flushes_ = 0;
};

// A stream buffer that takes the first `accepted` writes and refuses the rest,
// as a device that fails part-way through would.
class RefusingBuffer : public std::streambuf {
 public:
  explicit RefusingBuffer(int accepted) : accepted_(accepted) {}

 protected:
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override {
    if (accepted_ == 0) {
      return 0;
    }
    --accepted_;
    return n;
  }
  int_type overflow(int_type c) override {
    return xsputn(nullptr, 1) == 1 ? traits_type::not_eof(c) : traits_type::eof();
  }

 private:
  int accepted_;
};

// Sends std::cout into a capture buffer for the length of each test.
class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::cout.rdbuf(&capture_); }
  void TearDown() override {
    std::cout.exceptions(std::ios::goodbit);
    std::cout.rdbuf(saved_);
  }

  // From here on, std::cout takes `accepted` writes, then throws
  // std::ios_base::failure, as a caller's stream with badbit exceptions does
  // over a device that fails. std::unitbuf is not set: that is the case in
  // which the strong guarantee holds on every standard library.
  void throwAfterWrites(int accepted) {
    ASSERT_FALSE(std::cout.flags() & std::ios::unitbuf);
    std::cout.exceptions(std::ios::goodbit);
    refusing_.emplace(accepted);
    std::cout.rdbuf(&*refusing_);
    std::cout.exceptions(std::ios::badbit);
  }

  // Sends std::cout back into the capture buffer, without exceptions.
  void captureAgain() {
    std::cout.exceptions(std::ios::goodbit);
    std::cout.rdbuf(&capture_);
  }

  // What has been written to std::cout since the last call.
  std::string output() { return capture_.take(); }

  [[nodiscard]] int flushes() const { return capture_.flushes(); }

  // The writes to std::cout since output() was last called.
  [[nodiscard]] std::ptrdiff_t writes() const { return capture_.writes(); }

 private:
  CaptureBuffer capture_;
  std::optional<RefusingBuffer> refusing_;
  std::streambuf* saved_ = nullptr;
};

// Checks that `s` holds exactly `expected` in a terminated buffer.
template <class Text>
void expectHolds(const Text& s, std::string_view expected) {
  ASSERT_NE(s.getText(), nullptr);
  EXPECT_EQ(s.getLength(), expected.size());
  EXPECT_EQ(std::string_view(s.getText(), s.getLength()), expected);
  EXPECT_EQ(s.getText()[s.getLength()], '\0');
}

inline allocation_probe::Counts allocationsSince(const allocation_probe::Counts& before) {
  const allocation_probe::Counts now = allocation_probe::counts();
  return {now.allocations - before.allocations, now.bytes - before.bytes,
          now.releases - before.releases};
}

}  // namespace counted_test

#endif  // COUNTED_STRING_TESTS_FIXTURE_HPP
