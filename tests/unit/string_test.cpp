/*
 * Pins down the behaviour of counted::String through three observations: the text it holds, the
 * trace it writes to standard output, and the buffers it allocates and releases. Reading output()
 * also consumes it, so a bare output() call drops the setup's trace and the next one returns just
 * what the tested operation wrote. Tables of cases run in a loop under SCOPED_TRACE, which names
 * the failing row. Memory and fault tests work on differences from a counts() snapshot, and must
 * take it or arm the fault after their strings are built.
 */
#include <counted/string.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "allocation_probe.hpp"
#include "fixture.hpp"

namespace {

using counted::String;
using namespace counted_test;  // NOLINT(google-build-using-namespace)
using StringTest = TraceTest;

// A string is built from a `const char*` only when asked: that constructor is explicit.
static_assert(std::is_constructible_v<String, const char*>);
// Convertibility asks for an implicit conversion and constructibility for a direct one, so the two
// assertions together hold the constructor to being explicit.
static_assert(!std::is_convertible_v<const char*, String>);

// --- Construction -----------------------------------------------------------

TEST_F(StringTest, DefaultConstructorBuildsEmptyString) {
  const String s;
  EXPECT_EQ(output(), traces().defaultConstructor);
  expectHolds(s, "");
}

TEST_F(StringTest, TextConstructorCopiesTheText) {
  struct Case {
    const char* name;
    std::string source;
    std::string expected;
  };
  // 65,536 is 2^16, one more than a 16-bit length can hold. Lengths are kept modulo that number:
  // 65,536 becomes 0, and 3 + 65,536 = 65,539 becomes 3.
  const std::string big(65536, 'x');
  const Case cases[] = {
      {"empty", "", ""},
      {"hello world", "hello world", "hello world"},
      {"two GBK characters (默认) count four bytes", "\xC4\xAC\xC8\xCF", "\xC4\xAC\xC8\xCF"},
      {"longest that fits", std::string(65535, 'y'), std::string(65535, 'y')},
      {"65,536 bytes wrap to empty", big, ""},
      {"65,539 bytes keep the first 3", "abc" + big, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String s(c.source.c_str());
    EXPECT_EQ(output(), traces().textConstructor);
    expectHolds(s, c.expected);
    // The string must own its buffer, since the caller's text may change or be destroyed first.
    EXPECT_NE(s.getText(), c.source.c_str());
  }
}

TEST_F(StringTest, NullTextBuildsEmptyString) {
  // The trace also shows which overload a bare nullptr selects: the text constructor, not the copy
  // constructor.
  const String s(nullptr);
  EXPECT_EQ(output(), traces().textConstructor);
  expectHolds(s, "");
}

TEST_F(StringTest, CopyConstructorReadsEachCharacterThroughConstIndex) {
  const std::string cases[] = {"", "a", "hello world", cycling(65535)};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.size());
    String source(text.c_str());
    output();
    String copy(source);
    // The source is not const, yet the const index is expected, because the copy reads it through
    // a const reference. The longest row expects 65,536 entries: the constructor's and 65,535
    // characters'.
    EXPECT_PRED_FORMAT2(sameTrace, output(),
                        traces().copyConstructor + repeated(traces().constIndex, text.size()));
    expectHolds(copy, text);
    expectHolds(source, text);
    EXPECT_NE(copy.getText(), source.getText());
  }
}

TEST_F(StringTest, CopyIsIndependentOfItsSource) {
  String source("abc");
  String copy(source);
  // The two writes go to different positions, so a shared buffer would show both, as "XbY", in
  // both strings.
  copy[0] = 'X';
  source[2] = 'Y';
  expectHolds(source, "abY");
  expectHolds(copy, "Xbc");
}

TEST_F(StringTest, MovingCopiesBecauseTheTypeHasNoMoveOperations) {
  String source("abc");
  output();
  // The linters rightly see that this move copies, which is what is tested.
  const String moved(std::move(source));  // NOLINT(performance-move-const-arg)
  // The rvalue binds to the copy constructor's const reference. Three index entries, one per
  // character, show a full copy; taking over the buffer would read none.
  EXPECT_EQ(output(), traces().copyConstructor + repeated(traces().constIndex, 3));
  expectHolds(moved, "abc");
  // cppcheck-suppress accessMoved
  expectHolds(source, "abc");  // NOLINT(bugprone-use-after-move)
}

TEST_F(StringTest, DestructorWritesNothing) {
  { const String s("gone"); }
  // The inner block has ended by now, so the destructor has already run and any entry of its own
  // would be here.
  EXPECT_EQ(output(), traces().textConstructor);
}

// --- Indexing ---------------------------------------------------------------

TEST_F(StringTest, IndexYieldsCharacterTerminatorOrLastCharacter) {
  // The rule for an index i into a string of length n: i < n gives character i, i == n gives the
  // terminator, and i > n gives character n - 1. For "name", n is 4, so 4 gives NUL while 5 and
  // 65535 both give the 'e' at 3. An index cut to 8 bits would turn 256 into 0 and 299 into 43.
  struct Case {
    std::string text;
    std::uint16_t index;
    char expected;
  };
  const std::string long300 = cycling(300);
  const Case cases[] = {
      {"name", 0, 'n'},
      {"name", 3, 'e'},
      {"name", 4, '\0'},
      {"name", 5, 'e'},
      {"name", 65535, 'e'},
      // Above 255 every bit of the index counts.
      {long300, 256, long300[256]},
      {long300, 299, long300[299]},
      {long300, 300, '\0'},
      {long300, 301, long300[299]},
      // An empty string has no last character: every index reaches its terminator.
      {"", 0, '\0'},
      {"", 1, '\0'},
      {"", 65535, '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text.substr(0, 12) + "\"[" + std::to_string(c.index) + "]");
    String s(c.text.c_str());
    const String& constant = s;
    output();

    EXPECT_EQ(constant[c.index], c.expected);
    EXPECT_EQ(output(), traces().constIndex);
    // The string's constness picks the overload, not the use made of the result: this is a plain
    // read, yet it is traced as the modifiable index.
    EXPECT_EQ(s[c.index], c.expected);
    EXPECT_EQ(output(), traces().index);
    expectHolds(s, c.text);
  }
}

TEST_F(StringTest, ModifiableIndexWritesIntoTheBuffer) {
  struct Case {
    std::string text;
    std::uint16_t index;
    char stored;
    std::string expected;
  };
  const std::string long300 = cycling(300);
  const Case cases[] = {
      {"name", 0, 'N', "Name"},
      {"name", 3, 'E', "namE"},
      {"name", 5, '!', "nam!"},      // beyond the end: the last character
      {"name", 65535, '!', "nam!"},  // beyond the end: the last character
      {"name", 4, '\0', "name"},     // the terminator, which may only hold NUL
      {"", 7, '\0', ""},             // an empty string's terminator
      {long300, 290, '!', long300.substr(0, 290) + "!" + long300.substr(291)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text.substr(0, 12) + "\"[" + std::to_string(c.index) + "]");
    String s(c.text.c_str());
    const char* const buffer = s.getText();
    output();
    s[c.index] = c.stored;
    EXPECT_EQ(output(), traces().index);
    expectHolds(s, c.expected);
    // Writing through the index changes the buffer in place and must not replace it.
    EXPECT_EQ(s.getText(), buffer);
  }
}

TEST_F(StringTest, AccessorsWriteNothing) {
  String s("abc");
  const String& constant = s;
  output();
  EXPECT_EQ(s.getLength(), 3);
  EXPECT_STREQ(s.getText(), "abc");
  EXPECT_STREQ(constant.getText(), "abc");
  EXPECT_EQ(output(), "");
}

// --- Assignment -------------------------------------------------------------

TEST_F(StringTest, AssignmentCopiesEachCharacterThroughConstIndex) {
  // The rows cover growing, shrinking, emptying and the longest length. A fresh buffer is expected
  // each time, even for "name" into "hello world", where the old one would have been large enough.
  struct Case {
    std::string target;
    std::string source;
  };
  const Case cases[] = {
      {"", "hello world"},
      {"hello world", "name"},
      {"name", ""},
      {"short", cycling(65535)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.target.substr(0, 12) + "\" = \"" + c.source.substr(0, 12) + "\"");
    const String source(c.source.c_str());
    String target(c.target.c_str());
    const char* const oldBuffer = target.getText();
    output();

    // The operator must return the target itself, not a copy; chained assignment relies on it.
    String& result = (target = source);
    EXPECT_EQ(&result, &target);
    EXPECT_PRED_FORMAT2(sameTrace, output(),
                        traces().assign + repeated(traces().constIndex, c.source.size()));
    expectHolds(target, c.source);
    expectHolds(source, c.source);
    EXPECT_NE(target.getText(), source.getText());
    // The new buffer is made while the old one is still held, so it is a new address.
    EXPECT_NE(target.getText(), oldBuffer);
  }
}

TEST_F(StringTest, AssignedStringIsIndependentOfItsSource) {
  String source("hello world");
  String target;
  target = source;
  target[0] = 'J';
  source[10] = 'D';
  expectHolds(source, "hello worlD");
  expectHolds(target, "Jello world");
}

TEST_F(StringTest, SelfAssignmentOnlyAnnouncesItself) {
  String s("hello world");
  const char* const buffer = s.getText();
  output();
  const String& same = s;
  // Without the check for self-assignment, the trace would hold 11 index entries and the buffer
  // address would change.
  String& result = (s = same);
  EXPECT_EQ(&result, &s);
  EXPECT_EQ(output(), traces().assign);
  expectHolds(s, "hello world");
  EXPECT_EQ(s.getText(), buffer);
}

TEST_F(StringTest, ChainedAssignmentRunsInnerAssignmentFirst) {
  String first("1");
  String second("22");
  const String third("name");
  output();
  // Assignment groups from the right: second takes "name" from third, then first reads it from
  // second. Each step therefore writes its own entry followed by four index entries.
  first = second = third;
  EXPECT_EQ(output(), traces().assign + repeated(traces().constIndex, 4) + traces().assign +
                          repeated(traces().constIndex, 4));
  expectHolds(first, "name");
  expectHolds(second, "name");
  EXPECT_NE(first.getText(), second.getText());
  EXPECT_NE(second.getText(), third.getText());
}

// --- Output stream ----------------------------------------------------------

TEST_F(StringTest, NoOperationFlushesTheStream) {
  String a("abc");
  String b;
  const String c(a);
  b = a;
  const String& alias = b;
  b = alias;
  b[1] = 'x';
  EXPECT_EQ(static_cast<const String&>(b)[1], 'x');
  EXPECT_EQ(c[0], 'a');
  // Ending a trace line with std::endl instead of a newline character would raise this count.
  EXPECT_EQ(flushes(), 0);
}

TEST_F(StringTest, TraceLeavesCallersWidthAndFillForTheCallersOutput) {
  const String s("hello");
  output();
  std::cout << std::setfill('*') << std::setw(4) << s[0] << '|';
  EXPECT_EQ(output(), traces().constIndex + "***h|");
  // Unlike the width, the fill character stays set on std::cout, so it is put back for the tests
  // that follow.
  std::cout << std::setfill(' ');
}

// --- Memory -----------------------------------------------------------------

TEST_F(StringTest, EachConstructionAndRealAssignmentMakesOneBuffer) {
  auto before = allocation_probe::counts();
  {
    String empty;
    String hello("hello world");
    String copy(hello);
    EXPECT_EQ(allocationsSince(before).allocations, 3);
    EXPECT_EQ(allocationsSince(before).bytes, 1 + 12 + 12);

    before = allocation_probe::counts();
    empty = hello;
    EXPECT_EQ(allocationsSince(before).allocations, 1);
    EXPECT_EQ(allocationsSince(before).bytes, 12);
    // The release is the 1-byte buffer that `empty` held before the assignment.
    EXPECT_EQ(allocationsSince(before).releases, 1);

    before = allocation_probe::counts();
    const String& alias = empty;
    empty = alias;
    static_cast<void>(hello[3]);
    static_cast<void>(static_cast<const String&>(hello)[3]);
    static_cast<void>(hello.getLength());
    static_cast<void>(hello.getText());
    EXPECT_EQ(allocationsSince(before).allocations, 0);
    EXPECT_EQ(allocationsSince(before).releases, 0);
    before = allocation_probe::counts();
  }
  // Each of the three strings releases the one buffer it holds.
  EXPECT_EQ(allocationsSince(before).releases, 3);
}

TEST_F(StringTest, FailedAssignmentLeavesTargetUnchanged) {
  const String source("hello world");
  String target("name");
  const char* const buffer = target.getText();
  output();

  // Armed after both strings exist, so that the assignment's own allocation is the one that fails.
  allocation_probe::failNextAllocation();
  EXPECT_THROW(target = source, std::bad_alloc);
  EXPECT_EQ(output(), traces().assign);
  expectHolds(target, "name");
  EXPECT_EQ(target.getText(), buffer);

  // The string is still fully usable afterwards.
  target = source;
  expectHolds(target, "hello world");
}

// (The other constructors' faults are in construction_faults_test.cpp.)
TEST_F(StringTest, FailedAllocationOfACopyReachesTheCallerAfterTheTrace) {
  const String source("abc");
  output();
  allocation_probe::failNextAllocation();
  EXPECT_THROW(const String s(source), std::bad_alloc);
  // The entry is written before the buffer is requested, so it appears even though no string
  // results.
  EXPECT_EQ(output(), traces().copyConstructor);
}

// A trace write that throws part-way through a copy, with `accepted` writes
// taken before it, and how many buffers the copy has begun by then.
struct StreamFailure {
  // With 11, the operation's line and ten characters' lines succeed, and the line for the eleventh
  // character throws.
  int accepted;
  // Zero when the operation's own line throws, because that line comes before the allocation.
  std::size_t allocations;
};

// Copying "hello world" writes 12 lines: the operation's own, then one per character.
constexpr StreamFailure kStreamFailures[] = {
    {0, 0},   // the operation's own line
    {1, 1},   // the first character's
    {6, 1},   // a middle character's
    {11, 1},  // the last character's
};

TEST_F(StringTest, ThrowingStreamDuringCopyConstructionLeaksNothing) {
  const String source("hello world");
  for (const StreamFailure& failure : kStreamFailures) {
    SCOPED_TRACE(failure.accepted);
    // Armed again in each round, and after `source` is built, since its constructor writes a line
    // too.
    throwAfterWrites(failure.accepted);
    const auto before = allocation_probe::counts();
    EXPECT_THROW(const String copy(source), std::ios_base::failure);
    EXPECT_EQ(allocationsSince(before).allocations, failure.allocations);
    EXPECT_EQ(allocationsSince(before).releases, failure.allocations);
    expectHolds(source, "hello world");
  }
}

TEST_F(StringTest, ThrowingStreamLeavesAssignmentTargetUnchangedAndLeaksNothing) {
  const String source("hello world");
  String target("name");
  const char* const buffer = target.getText();
  for (const StreamFailure& failure : kStreamFailures) {
    SCOPED_TRACE(failure.accepted);
    throwAfterWrites(failure.accepted);
    const auto before = allocation_probe::counts();
    EXPECT_THROW(target = source, std::ios_base::failure);
    EXPECT_EQ(allocationsSince(before).allocations, failure.allocations);
    // The released buffer must be the new one: the address check below shows that the target still
    // has its old one.
    EXPECT_EQ(allocationsSince(before).releases, failure.allocations);
    expectHolds(target, "name");
    EXPECT_EQ(target.getText(), buffer);
  }
}

// The comparison that the tests of long traces use tells two traces of one
// length apart by their bytes.
TEST(TraceComparison, TellsTracesOfOneLengthApart) {
  // Called directly, with the two labels that EXPECT_PRED_FORMAT2 would otherwise supply. Both
  // traces are 10 bytes long and differ in one, '=' against '[', so comparing lengths alone would
  // wrongly accept the second pair.
  EXPECT_TRUE(sameTrace("got", "want", "operator=\n", "operator=\n"));
  EXPECT_FALSE(sameTrace("got", "want", "operator=\n", "operator[\n"));
}

}  // namespace
