/*
 * Checks what counted::String does besides holding text: its trace on the output stream, the
 * buffers it allocates and releases, and the state left behind when an allocation or a trace write
 * throws. Tests call output() to drop earlier trace text, or take an allocation_probe::counts()
 * snapshot, then run the operation and compare what was added since. Faults are armed just before
 * the operation meant to hit them, because building a string also allocates and writes.
 */
#include <counted/string.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <iomanip>
#include <ios>
#include <iostream>
#include <new>

#include "string_fixture.hpp"

namespace {

using counted::String;
using counted_test::allocationsSince;
using counted_test::expectHolds;
using counted_test::StringTest;
using counted_test::traces;

// --- Output stream ----------------------------------------------------------

TEST_F(StringTest, NoOperationFlushesTheStream) {
  String a("abc");
  String b;
  const String c(a);
  b = a;
  const String& alias = b;
  b = alias;
  b[1] = 'x';
  // The cast selects the const operator[]; plain b[1] on the non-const b would pick the modifiable
  // one.
  EXPECT_EQ(static_cast<const String&>(b)[1], 'x');
  EXPECT_EQ(c[0], 'a');
  EXPECT_EQ(flushes(), 0);
}

TEST_F(StringTest, TraceLeavesCallersWidthAndFillForTheCallersOutput) {
  const String s("hello");
  output();
  // C++17 evaluates the operands of << left to right, so s[0] writes its trace while setw(4) is
  // still pending. The trace must come out unpadded and leave the width in place: 'h' then gets 4
  // - 1 = 3 stars.
  std::cout << std::setfill('*') << std::setw(4) << s[0] << '|';
  EXPECT_EQ(output(), traces().constIndex + "***h|");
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
    // A buffer includes the terminator: 1 byte for the empty string, 11 + 1 for each "hello
    // world".
    EXPECT_EQ(allocationsSince(before).bytes, 1 + 12 + 12);

    before = allocation_probe::counts();
    empty = hello;
    EXPECT_EQ(allocationsSince(before).allocations, 1);
    EXPECT_EQ(allocationsSince(before).bytes, 12);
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
    // Taken as the block's last statement, so that the difference read after the brace is the
    // destructors' work.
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

  allocation_probe::failNextAllocation();
  EXPECT_THROW(target = source, std::bad_alloc);
  // Just the operator's own entry: the allocation fails before any character is read.
  EXPECT_EQ(output(), traces().assign);
  expectHolds(target, "name");
  EXPECT_EQ(target.getText(), buffer);

  // The string is still fully usable afterwards.
  target = source;
  expectHolds(target, "hello world");
}

TEST_F(StringTest, FailedAllocationReachesTheCallerAfterTheTrace) {
  const String source("abc");
  output();
  allocation_probe::failNextAllocation();
  EXPECT_THROW(const String s, std::bad_alloc);
  allocation_probe::failNextAllocation();
  EXPECT_THROW(const String s("text"), std::bad_alloc);
  allocation_probe::failNextAllocation();
  EXPECT_THROW(const String s(source), std::bad_alloc);
  // No index entries follow the copy constructor's, since its buffer is requested before the first
  // character is read.
  EXPECT_EQ(output(),
            traces().defaultConstructor + traces().textConstructor + traces().copyConstructor);
}

// A trace write that throws part-way through a copy, with `accepted` writes
// taken before it, and how many buffers the copy has begun by then.
struct StreamFailure {
  int accepted;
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
    throwAfterWrites(failure.accepted);
    const auto before = allocation_probe::counts();
    EXPECT_THROW(const String copy(source), std::ios_base::failure);
    EXPECT_EQ(allocationsSince(before).allocations, failure.allocations);
    // A constructor that throws gets no destructor call, so the buffer must be released while the
    // exception unwinds.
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
    // One target goes through all four failures, so damage from an earlier one would show in a
    // later round as well.
    EXPECT_THROW(target = source, std::ios_base::failure);
    EXPECT_EQ(allocationsSince(before).allocations, failure.allocations);
    EXPECT_EQ(allocationsSince(before).releases, failure.allocations);
    expectHolds(target, "name");
    EXPECT_EQ(target.getText(), buffer);
  }
}

}  // namespace
