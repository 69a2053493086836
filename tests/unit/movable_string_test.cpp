/*
 * Checks MovableString by the trace lines it writes to std::cout, the buffer pointers and numbers
 * it reports, and the allocation counts of the probe. The fixture captures std::cout; a test calls
 * output() once to drop the lines of its set-up, then again to compare what the operation under
 * test wrote. Tables of Made states run the moves, swap and the destructor over strings that own a
 * buffer and strings that were moved from. Later tests make the stream or an allocation fail, and
 * the last fixture runs the same construction faults on String and MovableString.
 */
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "allocation_probe.hpp"
#include "fixture.hpp"

namespace {

using counted::MovableString;
using namespace counted_test;  // NOLINT(google-build-using-namespace)
using MovableStringTest = TraceTest;

// The moves, swap and the destructor never throw, so that std::vector and
// generic code move rather than copy.
static_assert(std::is_nothrow_move_constructible_v<MovableString>);
static_assert(std::is_nothrow_move_assignable_v<MovableString>);
static_assert(std::is_nothrow_swappable_v<MovableString>);
static_assert(std::is_nothrow_destructible_v<MovableString>);
// The constructor from text is explicit, so a const char* cannot turn into a string, with its
// trace line and its buffer, by an implicit conversion.
static_assert(!std::is_convertible_v<const char*, MovableString>);

// The words of one of String's trace lines, which MovableString's lines share.
std::string words(const std::string& traceLine) {
  // The line ends in the newline that the fixture adds, and MovableString puts its number before
  // that newline, so the last character is dropped here.
  return traceLine.substr(0, traceLine.size() - 1);
}

// The line MovableString writes for an operation on string `self`, and for a
// copy or a move from string `from`.
std::string line(const std::string& operation, std::uint64_t self) {
  return operation + " #" + std::to_string(self) + '\n';
}
std::string line(const std::string& operation, std::uint64_t self, std::uint64_t from) {
  // For self 4 and from 3 this gives the operation's words, " #4 ", the arrow, then " #3" and a
  // newline.
  return operation + " #" + std::to_string(self) + ' ' + traces().from + " #" +
         std::to_string(from) + '\n';
}
std::string swapLine(std::uint64_t a, std::uint64_t b) {
  return traces().swap + " #" + std::to_string(a) + " #" + std::to_string(b) + '\n';
}

// How a string of the tables below is made: from a text, with the default
// constructor, or from a text and then moved from.
enum class Made { kFromText, kDefault, kMovedFrom };

// Builds `s` as `made` says; a moved-from string holds "" whatever `text` is.
void make(std::optional<MovableString>& s, Made made, const std::string& text) {
  if (made == Made::kDefault) {
    s.emplace();
    return;
  }
  s.emplace(text.c_str());
  if (made == Made::kMovedFrom) {
    // The taker ends at this brace and releases the buffer it took, so that release is over before
    // a caller takes its first count. The string left in s then owns no buffer of the free store.
    const MovableString taker(std::move(*s));
  }
}

// The text counts only for kFromText: make ignores it for the default constructor and gives it
// away for a moved-from string.
std::string holding(Made made, const std::string& text) {
  return made == Made::kFromText ? text : "";
}

// The allocations and releases of a block of code, checked to balance.
class BalancedMemory {
 public:
  // Declare this object before the strings it watches: locals end in reverse order, so its
  // destructor then compares the counts after those strings have released their buffers.
  BalancedMemory() : before_(allocation_probe::counts()) {}
  BalancedMemory(const BalancedMemory&) = delete;
  BalancedMemory& operator=(const BalancedMemory&) = delete;
  ~BalancedMemory() {
    // Only calls made since construction are compared, so strings built earlier may stay alive.
    const allocation_probe::Counts made = allocationsSince(before_);
    EXPECT_EQ(made.allocations, made.releases) << "a buffer leaked or was released twice";
  }

 private:
  allocation_probe::Counts before_;
};

// --- Numbers ----------------------------------------------------------------

TEST_F(MovableStringTest, EveryLineNamesItsStringAndTheStringItCameFrom) {
  // The strings are gone by the time the lines are compared, so the first number is kept outside
  // their block. The other three follow it by order of building.
  std::uint64_t first = 0;
  {
    MovableString a("hi");
    first = a.getId();
    MovableString b;
    const MovableString c(a);
    MovableString d(std::move(b));
    // Copying "hi" reads two characters of c, so the assignment line is followed by two
    // const-index lines that carry c's number, not d's.
    d = c;
    b = std::move(d);
    static_cast<void>(a[0]);
    static_cast<void>(std::as_const(a)[1]);
    using std::swap;
    swap(a, b);
    // A swap exchanges the texts and leaves each number with its object: b is still the second
    // string built, though it now holds a's "hi".
    EXPECT_EQ(b.getId(), first + 1);
    EXPECT_EQ(c.getId(), first + 2);
    EXPECT_EQ(d.getId(), first + 3);  // NOLINT(bugprone-use-after-move): its number stays
  }
  const std::uint64_t a = first;
  const std::uint64_t b = first + 1;
  const std::uint64_t c = first + 2;
  const std::uint64_t d = first + 3;
  const std::string constIndex = words(traces().constIndex);
  // The output is taken after the block, so it includes the destructors' lines, in reverse order
  // of building: d, c, b, a. The names here are the numbers above, not the strings.
  EXPECT_EQ(output(), line(words(traces().textConstructor), a) +
                          line(words(traces().defaultConstructor), b) +
                          line(words(traces().copyConstructor), c, a) + line(constIndex, a) +
                          line(constIndex, a) + line(traces().moveConstructor, d, b) +
                          line(words(traces().assign), d, c) + line(constIndex, c) +
                          line(constIndex, c) + line(traces().moveAssign, b, d) +
                          line(words(traces().index), a) + line(constIndex, a) + swapLine(a, b) +
                          line(traces().destructor, d) + line(traces().destructor, c) +
                          line(traces().destructor, b) + line(traces().destructor, a));
}

// Uses no fixture, as CaptureBuffer changes its string and its counters without a lock and several
// threads write at once here.
TEST(MovableStringNumbers, AreDistinctAcrossThreads) {
  // Trace lines go nowhere, through a buffer that keeps no state to race on.
  class Discard : public std::streambuf {
   protected:
    // Any value but eof reports success, so the stream never goes bad and the strings behave as on
    // a working one.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
  } discard;
  // The old buffer has to go back after the threads have joined and before discard ends, or
  // std::cout would be left pointing at a destroyed object.
  std::streambuf* const saved = std::cout.rdbuf(&discard);
  constexpr std::size_t kThreads = 4;
  constexpr std::size_t kStrings = 500;
  std::vector<std::vector<std::uint64_t>> ids(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  // Each thread appends to a vector of its own, and ids keeps its size while they run, so the
  // references stay valid and no lock is needed.
  for (std::vector<std::uint64_t>& mine : ids) {
    // cppcheck-suppress useStlAlgorithm
    threads.emplace_back([&mine] {
      for (std::size_t i = 0; i < kStrings; ++i) {
        MovableString built("x");
        const MovableString moved(std::move(built));
        mine.push_back(built.getId());  // NOLINT(bugprone-use-after-move): its number stays
        mine.push_back(moved.getId());
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::cout.rdbuf(saved);
  std::set<std::uint64_t> distinct;
  for (const std::vector<std::uint64_t>& mine : ids) {
    distinct.insert(mine.begin(), mine.end());
  }
  // 4 threads times 500 rounds times 2 strings is 4,000 numbers. A number given out twice would
  // leave the set smaller.
  EXPECT_EQ(distinct.size(), kThreads * kStrings * 2);
}

// --- What it shares with String -----------------------------------------------

TEST_F(MovableStringTest, ConstructorsBuildAsStringDoes) {
  const std::string big(65536, 'x');
  {
    const MovableString empty;
    EXPECT_EQ(output(), line(words(traces().defaultConstructor), empty.getId()));
    expectHolds(empty, "");
  }
  output();
  struct Case {
    const char* source;
    std::string expected;
  };
  const std::string longest(65535, 'y');
  const std::string wrapped = "abc" + big;
  // A length is kept modulo 65,536, so 65,535 is the longest text that survives whole. The wrapped
  // text has 3 + 65,536 = 65,539 characters, which leaves a length of 3 and so "abc".
  const Case cases[] = {
      {nullptr, ""},
      {"", ""},
      {"hello world", "hello world"},
      {longest.c_str(), longest},
      {big.c_str(), ""},  // 65,536 bytes wrap to empty
      {wrapped.c_str(), "abc"},
  };
  for (const Case& c : cases) {
    // Cut to 12 characters, so that a failure in the longest case does not print all 65,535.
    SCOPED_TRACE(c.expected.substr(0, 12));
    output();  // the end of the last case's string
    const MovableString s(c.source);
    EXPECT_EQ(output(), line(words(traces().textConstructor), s.getId()));
    expectHolds(s, c.expected);
    EXPECT_NE(s.getText(), c.source);
  }
}

TEST_F(MovableStringTest, CopiesReadEachCharacterThroughConstIndex) {
  const std::string texts[] = {"", "hello world", cycling(65535)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    // The copy assignment releases the buffer it replaces.
    const BalancedMemory balanced;
    const MovableString source(text.c_str());
    MovableString target("old");
    const char* const oldBuffer = target.getText();
    // A copy writes one line for itself and one for each character it reads, with the source's
    // number: 1 + 11 = 12 lines for "hello world", and a single line for the empty text.
    const std::string characters =
        repeated(line(words(traces().constIndex), source.getId()), text.size());
    output();

    const MovableString copy(source);
    EXPECT_PRED_FORMAT2(
        sameTrace, output(),
        line(words(traces().copyConstructor), copy.getId(), source.getId()) + characters);
    expectHolds(copy, text);
    EXPECT_NE(copy.getText(), source.getText());

    MovableString& result = (target = source);
    EXPECT_EQ(&result, &target);
    EXPECT_PRED_FORMAT2(sameTrace, output(),
                        line(words(traces().assign), target.getId(), source.getId()) + characters);
    expectHolds(target, text);
    EXPECT_NE(target.getText(), source.getText());
    // The new buffer has to be allocated while the old one is still held. Had the old one been
    // released first, the allocator could have handed the same address back.
    EXPECT_NE(target.getText(), oldBuffer);
    output();
  }
}

TEST_F(MovableStringTest, IndexReachesCharacterTerminatorOrLastCharacter) {
  struct Case {
    const char* text;
    std::uint16_t index;
    char expected;
  };
  // "name" has length 4, so index 4 is its terminator, and 5 and 65535 fall back to the last
  // character, 'e'. An empty string has no last character, and there index 9 gives the terminator.
  const Case cases[] = {
      {"name", 0, 'n'}, {"name", 4, '\0'}, {"name", 5, 'e'}, {"name", 65535, 'e'}, {"", 9, '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + "[" + std::to_string(c.index) + "]");
    MovableString s(c.text);
    output();
    EXPECT_EQ(std::as_const(s)[c.index], c.expected);
    EXPECT_EQ(output(), line(words(traces().constIndex), s.getId()));
    EXPECT_EQ(s[c.index], c.expected);
    EXPECT_EQ(output(), line(words(traces().index), s.getId()));
  }
  MovableString s("name");
  // Index 9 is past the end, so the write lands on the last character, at position 3, and the
  // terminator stays in place.
  s[9] = '!';
  expectHolds(s, "nam!");
}

TEST_F(MovableStringTest, SelfCopyAssignmentOnlyAnnouncesItself) {
  MovableString s("hello world");
  const char* const buffer = s.getText();
  // The assignment goes through a reference, as compilers may warn about a plain s = s.
  const MovableString& same = s;
  output();
  s = same;
  // One line is the whole trace: no const-index lines follow, so no character was copied. The
  // unchanged pointer below shows that the buffer was not replaced either.
  EXPECT_EQ(output(), line(words(traces().assign), s.getId(), s.getId()));
  expectHolds(s, "hello world");
  EXPECT_EQ(s.getText(), buffer);
}

TEST_F(MovableStringTest, FailedCopyAssignmentLeavesTargetUnchanged) {
  const MovableString source("hello world");
  MovableString target("name");
  const char* const buffer = target.getText();

  // Armed only once both strings exist, as the constructor of either would otherwise use up the
  // failure.
  allocation_probe::failNextAllocation();
  EXPECT_THROW(target = source, std::bad_alloc);
  expectHolds(target, "name");
  EXPECT_EQ(target.getText(), buffer);

  // Copying "hello world" writes 12 lines: the operation's own, then one per character.
  for (const int accepted : {0, 1, 11}) {
    SCOPED_TRACE(accepted);
    // Both long-lived strings were built before this object, so the counts balance only if each
    // failed copy releases whatever it had allocated.
    const BalancedMemory balanced;
    throwAfterWrites(accepted);
    EXPECT_THROW(target = source, std::ios_base::failure);
    // The first failure used up the accepted writes and set badbit. Arming again installs a new
    // refusing buffer and clears the stream's state, so the copy constructor fails at the same
    // line as the assignment did. After the last round the stream stays in this state, and the
    // destructors of target and source have to cope with it before TearDown puts std::cout back.
    throwAfterWrites(accepted);
    EXPECT_THROW(const MovableString copy(source), std::ios_base::failure);
    expectHolds(target, "name");
    EXPECT_EQ(target.getText(), buffer);
  }
}

// --- Moves ------------------------------------------------------------------

struct MoveCase {
  const char* name;
  Made made;
  std::string text;
};

// The sources for both move tests. The first, second and last own a buffer of the free store, even
// the default-built one; the third has already given its buffer away.
const MoveCase kSources[] = {
    {"from text", Made::kFromText, "hello world"},
    {"default-built", Made::kDefault, ""},
    {"moved-from", Made::kMovedFrom, "gone"},
    {"longest", Made::kFromText, cycling(65535)},
};

TEST_F(MovableStringTest, MoveConstructionTakesTheBufferAndLeavesTheSourceEmpty) {
  for (const MoveCase& c : kSources) {
    SCOPED_TRACE(c.name);
    std::optional<MovableString> source;
    make(source, c.made, c.text);
    // Read before the move, to show later that the very same buffer changed hands and was not
    // copied.
    const char* const buffer = source->getText();
    const auto before = allocation_probe::counts();
    output();

    const MovableString moved(std::move(*source));
    // The source's number is still readable after the move, as a move takes the buffer and leaves
    // the number behind.
    EXPECT_EQ(output(), line(traces().moveConstructor, moved.getId(), source->getId()));
    EXPECT_EQ(allocationsSince(before).allocations, 0);
    EXPECT_EQ(allocationsSince(before).releases, 0);
    expectHolds(moved, holding(c.made, c.text));
    // A buffer of the free store moves; a moved-from string's own terminator stays.
    if (c.made != Made::kMovedFrom) {
      EXPECT_EQ(moved.getText(), buffer);
    }
    expectHolds(*source, "");
    // This holds for two empty strings too. Indexing an empty string gives a reference to its
    // terminator, so a shared one could be written through either string.
    EXPECT_NE(source->getText(), moved.getText());
    output();
  }
}

TEST_F(MovableStringTest, MoveAssignmentReleasesTheTargetsBufferAndTakesTheSources) {
  const MoveCase targets[] = {
      {"target from text", Made::kFromText, "name"},
      {"target moved-from", Made::kMovedFrom, "gone"},
  };
  // Two kinds of target with four kinds of source make eight cases, each with newly built strings.
  for (const MoveCase& t : targets) {
    for (const MoveCase& c : kSources) {
      SCOPED_TRACE(std::string(t.name) + ", source " + c.name);
      std::optional<MovableString> target;
      std::optional<MovableString> source;
      make(target, t.made, t.text);
      make(source, c.made, c.text);
      const char* const buffer = source->getText();
      const auto before = allocation_probe::counts();
      output();

      MovableString& result = (*target = std::move(*source));
      EXPECT_EQ(&result, &*target);
      EXPECT_EQ(output(), line(traces().moveAssign, target->getId(), source->getId()));
      EXPECT_EQ(allocationsSince(before).allocations, 0);
      // A target built from text gives up its own buffer during the assignment, whatever the
      // source holds. A moved-from target owns none, so there is nothing to release.
      EXPECT_EQ(allocationsSince(before).releases, t.made == Made::kMovedFrom ? 0 : 1);
      expectHolds(*target, holding(c.made, c.text));
      if (c.made != Made::kMovedFrom) {
        EXPECT_EQ(target->getText(), buffer);
      }
      expectHolds(*source, "");
      EXPECT_NE(source->getText(), target->getText());
      output();
    }
  }
}

TEST_F(MovableStringTest, SelfMoveAssignmentOnlyAnnouncesItself) {
  MovableString s("hello world");
  const char* const buffer = s.getText();
  MovableString& same = s;
  output();
  s = std::move(same);
  EXPECT_EQ(output(), line(traces().moveAssign, s.getId(), s.getId()));
  // NOLINTNEXTLINE(bugprone-use-after-move): a self-move leaves the string as it was
  expectHolds(s, "hello world");
  // An assignment that released the target's buffer before looking at the source would have lost
  // the text here, as both are the same string.
  EXPECT_EQ(s.getText(), buffer);
}

// A moved-from string is a valid empty string: every use works, and nothing
// leaks or is released twice, the string's own end included.
TEST_F(MovableStringTest, MovedFromStringCanBeUsedAgain) {
  struct Use {
    const char* name;
    std::function<void(MovableString&)> use;
  };
  const Use uses[] = {
      {"read",
       [](MovableString& s) {
         EXPECT_EQ(s.getLength(), 0);
         EXPECT_STREQ(s.getText(), "");
         EXPECT_STREQ(std::as_const(s).getText(), "");
       }},
      {"index",
       [](MovableString& s) {
         EXPECT_EQ(std::as_const(s)[0], '\0');
         EXPECT_EQ(std::as_const(s)[7], '\0');
         // On an empty string every index refers to the terminator, so '\0' is the one value that
         // can be stored without leaving the buffer unterminated.
         s[3] = '\0';
         expectHolds(s, "");
       }},
      {"copy from",
       [](MovableString& s) {
         const MovableString copy(s);
         expectHolds(copy, "");
         EXPECT_NE(copy.getText(), s.getText());
       }},
      {"copy-assign to",
       [](MovableString& s) {
         const MovableString source("abc");
         s = source;
         expectHolds(s, "abc");
       }},
      {"move-assign to",
       [](MovableString& s) {
         MovableString source("abc");
         s = std::move(source);
         expectHolds(s, "abc");
       }},
      {"move from again",
       [](MovableString& s) {
         const MovableString again(std::move(s));
         expectHolds(again, "");
         expectHolds(s, "");  // NOLINT(bugprone-use-after-move): what is tested
       }},
      {"assign to itself",
       [](MovableString& s) {
         MovableString& same = s;
         // Both self-assignments act on a string that owns no free store buffer, so a release here
         // would show up as an imbalance.
         s = same;
         s = std::move(same);
         expectHolds(s, "");
       }},
      {"swap",
       [](MovableString& s) {
         MovableString other("abc");
         // Afterwards s owns the buffer of "abc" and other owns none, so it is s that has to
         // release it when it ends.
         swap(s, other);
         expectHolds(s, "abc");
         expectHolds(other, "");
       }},
  };
  for (const Use& u : uses) {
    SCOPED_TRACE(u.name);
    // Declared before original and taker, so that their destructors are part of the balance.
    const BalancedMemory balanced;
    MovableString original("text");
    const MovableString taker(std::move(original));
    u.use(original);
    // What was done with original must not reach the buffer it gave away.
    expectHolds(taker, "text");
  }
}

TEST_F(MovableStringTest, DestructorAnnouncesItselfAndReleasesTheBuffer) {
  struct Case {
    Made made;
    std::size_t releases;
  };
  // A default-built string releases one buffer, as even an empty text gets one. The moved-from
  // string releases none: its buffer went to the taker inside make, before the count below.
  for (const Case c :
       {Case{Made::kFromText, 1}, Case{Made::kDefault, 1}, Case{Made::kMovedFrom, 0}}) {
    std::optional<MovableString> s;
    make(s, c.made, "gone");
    // Read now, as the string no longer exists when its line is compared.
    const std::uint64_t id = s->getId();
    const auto before = allocation_probe::counts();
    output();
    s.reset();
    EXPECT_EQ(output(), line(traces().destructor, id));
    EXPECT_EQ(allocationsSince(before).releases, c.releases);
  }
}

// --- Swap -------------------------------------------------------------------

TEST_F(MovableStringTest, SwapExchangesBuffersWithoutCopying) {
  const MoveCase kinds[] = {
      {"from text", Made::kFromText, "ab"},
      {"moved-from", Made::kMovedFrom, "gone"},
  };
  for (const MoveCase& x : kinds) {
    // All four pairings are run, since a string that owns a buffer and one that does not have to
    // change roles as well as pointers.
    for (const MoveCase& y : kinds) {
      SCOPED_TRACE(std::string(x.name) + " with " + y.name);
      std::optional<MovableString> a;
      std::optional<MovableString> b;
      make(a, x.made, x.text);
      make(b, y.made, "yz");
      const char* const aBuffer = a->getText();
      const char* const bBuffer = b->getText();
      const std::uint64_t aId = a->getId();
      const std::uint64_t bId = b->getId();
      const auto before = allocation_probe::counts();
      output();

      // As generic code calls it: the library's swap, found by argument-dependent lookup.
      using std::swap;
      swap(*a, *b);
      EXPECT_EQ(output(), swapLine(aId, bId));
      EXPECT_EQ(allocationsSince(before).allocations, 0);
      EXPECT_EQ(allocationsSince(before).releases, 0);
      expectHolds(*a, holding(y.made, "yz"));
      expectHolds(*b, holding(x.made, x.text));
      // Two moved-from strings still need a terminator each after the swap.
      EXPECT_NE(a->getText(), b->getText());
      // Only a buffer of the free store moves across. A moved-from string's terminator stays with
      // its object, so its address is not expected on the other side.
      if (y.made == Made::kFromText) {
        EXPECT_EQ(a->getText(), bBuffer);
      }
      if (x.made == Made::kFromText) {
        EXPECT_EQ(b->getText(), aBuffer);
      }
      // The numbers belong to the objects, so a swap leaves them where they were.
      EXPECT_EQ(a->getId(), aId);
      EXPECT_EQ(b->getId(), bId);
    }
  }
  MovableString s("self");
  output();
  // Swapping a string with itself has to keep its text, and the line then names the same number
  // twice.
  s.swap(s);
  EXPECT_EQ(output(), swapLine(s.getId(), s.getId()));
  expectHolds(s, "self");
}

TEST_F(MovableStringTest, StdSwapCostsThreeMoves) {
  MovableString a("ab");
  MovableString b("yz");
  output();
  // The qualified call skips argument-dependent lookup and so the type's own swap. The general
  // version moves a into a temporary, b into a, and the temporary into b.
  std::swap(a, b);
  // std::swap's temporary is the next string built.
  const std::string out = output();
  // With a as 1 and b as 2 the temporary is 3, and the lines read: 3 built from 1, 1 assigned from
  // 2, 2 assigned from 3, 3 destroyed. No other string may be built between b and the swap, or
  // this sum is off.
  const std::uint64_t t = b.getId() + 1;
  EXPECT_EQ(out, line(traces().moveConstructor, t, a.getId()) +
                     line(traces().moveAssign, a.getId(), b.getId()) +
                     line(traces().moveAssign, b.getId(), t) + line(traces().destructor, t));
  expectHolds(a, "yz");
  expectHolds(b, "ab");
}

// --- Streams ----------------------------------------------------------------

// An operation that must not throw completes when its trace line cannot be
// written, and the stream's badbit says that the line was lost.
TEST_F(MovableStringTest, NoThrowOperationsCompleteWhenTheStreamThrows) {
  struct Case {
    const char* name;
    std::function<void(std::optional<MovableString>&, std::optional<MovableString>&)> operation;
    // Null when the operation ends the string a, which then cannot be looked at.
    const char* aHolds;
    const char* bHolds;
  };
  // In the first case emplace ends the old b before it builds the new one, so a destructor runs on
  // the failing stream too.
  const Case cases[] = {
      {"move construction", [](auto& a, auto& b) { b.emplace(std::move(*a)); }, "", "ab"},
      {"move assignment", [](auto& a, auto& b) { *b = std::move(*a); }, "", "ab"},
      {"swap", [](auto& a, auto& b) { swap(*a, *b); }, "yz", "ab"},
      {"end", [](auto& a, auto& /*b*/) { a.reset(); }, nullptr, "yz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left std::cout refusing writes and throwing, and the constructors below may
    // throw when their lines are lost.
    captureAgain();
    const BalancedMemory balanced;
    std::optional<MovableString> a;
    std::optional<MovableString> b;
    a.emplace("ab");
    b.emplace("yz");
    throwAfterWrites(0);
    EXPECT_NO_THROW(c.operation(a, b));
    // No exception came out, yet the stream has to remember the failure: swallowing it must not
    // clear badbit.
    EXPECT_TRUE(std::cout.bad());
    if (c.aHolds != nullptr) {
      expectHolds(*a, c.aHolds);
    }
    expectHolds(*b, c.bHolds);
  }
}

TEST_F(MovableStringTest, GrowingVectorMovesItsStrings) {
  std::vector<MovableString> strings;
  // Without reserve the vector has to move to larger storage as it fills. Where the capacity
  // doubles from one, five strings go through 1, 2, 4 and 8, which costs 1 + 2 + 4 = 7 moves. The
  // vector would copy instead if the move constructor could throw.
  for (int i = 0; i < 5; ++i) {
    strings.emplace_back("hi");  // NOLINT(performance-inefficient-vector-operation): it must grow
  }
  const std::string out = output();
  EXPECT_EQ(out.find(words(traces().copyConstructor)), std::string::npos) << out;
  EXPECT_NE(out.find(traces().moveConstructor), std::string::npos) << out;
}

// Each line, String's and MovableString's, is one unformatted write, so that
// on a std::cout synchronised with stdio the lines of different threads
// interleave only as whole lines.
TEST_F(MovableStringTest, EachLineIsOneWrite) {
  {
    // The strings live in a block of their own, so that the destructors' lines are counted too.
    const counted::String a("ab");
    counted::String b(a);
    b = a;
    b[0] = 'x';
    static_cast<void>(std::as_const(b)[0]);
    const counted::String empty;
    MovableString c("cd");
    MovableString d(c);
    d = c;
    MovableString e(std::move(d));
    d = std::move(e);
    swap(c, d);
    c[0] = 'y';
    const MovableString other;
  }
  // Read before output(), which sets the count of writes back to zero.
  const std::ptrdiff_t written = writes();
  const std::string lines = output();
  // A line sent in pieces, say its words, its number and its newline, would count three writes
  // against one newline.
  EXPECT_EQ(written, std::count(lines.begin(), lines.end(), '\n'));
}

// --- Both types' constructors under faults -------------------------------------

// The constructors that build from nothing but their argument write their
// trace line before they allocate. A failed allocation then leaves the line
// written and nothing allocated; a stream that throws at that line leaves
// nothing allocated. Either way the exception reaches the caller and nothing
// leaks.

enum class Built { kDefault, kFromText };
// Which step fails: the next operator new[], armed through the probe, or the first write to
// std::cout.
enum class Fault { kAllocation, kStream };

// The line that building a `Text` writes: String's as it is, MovableString's
// words with the number the next string gets.
template <class Text>
std::string lineOf(const std::string& traceLine) {
  if constexpr (std::is_same_v<Text, counted::String>) {
    return traceLine;
  } else {
    // The marker exists to learn the current number: if it gets 7, the string built next gets 8.
    // No other string may be built between this call and the one under test. The marker writes
    // lines and allocates as well, so a caller has to drop its output and take its counts
    // afterwards.
    std::optional<Text> marker;
    marker.emplace();
    const std::uint64_t next = marker->getId() + 1;
    marker.reset();
    return traceLine.substr(0, traceLine.size() - 1) + " #" + std::to_string(next) + '\n';
  }
}

struct Case {
  Built built;
  Fault fault;
  const char* name;
};

constexpr Case kCases[] = {
    {Built::kDefault, Fault::kAllocation, "built empty, allocation fails"},
    {Built::kDefault, Fault::kStream, "built empty, stream throws"},
    {Built::kFromText, Fault::kAllocation, "built from text, allocation fails"},
    {Built::kFromText, Fault::kStream, "built from text, stream throws"},
};

class ConstructionFaultTest : public TraceTest {
 protected:
  // A template, so that one body puts String and MovableString through the same four cases.
  template <class Text>
  void check() {
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name);
      // Worked out again for each case, as the marker and the string of the case before have moved
      // the numbers on.
      const std::string line = lineOf<Text>(c.built == Built::kDefault ? traces().defaultConstructor
                                                                       : traces().textConstructor);
      output();
      const auto before = allocation_probe::counts();
      const auto build = [&c] {
        // When emplace throws, the optional stays empty, so no destructor adds a line or a release
        // to what is checked below.
        std::optional<Text> s;
        if (c.built == Built::kDefault) {
          s.emplace();
        } else {
          s.emplace("text");
        }
      };
      if (c.fault == Fault::kAllocation) {
        allocation_probe::failNextAllocation();
        EXPECT_THROW(build(), std::bad_alloc);
      } else {
        throwAfterWrites(0);
        EXPECT_THROW(build(), std::ios_base::failure);
        // Needed before the next round, whose marker would otherwise be built on a stream that
        // still throws.
        captureAgain();
      }
      // After a failed allocation the line is there, which shows that it was written first. A
      // refused line went to the refusing buffer, which keeps nothing, so the capture is empty.
      EXPECT_EQ(output(), c.fault == Fault::kAllocation ? line : "");
      // The probe does not count the call it makes fail. In the stream cases a count above zero
      // would mean that the buffer was allocated before the line was written.
      EXPECT_EQ(allocationsSince(before).allocations, 0U);
      EXPECT_EQ(allocationsSince(before).releases, 0U);
    }
  }
};

TEST_F(ConstructionFaultTest, LineComesBeforeTheBufferAndNothingLeaks) {
  {
    // The block ends this note before the next one starts, so a failure names only the type being
    // checked.
    SCOPED_TRACE("String");
    check<counted::String>();
  }
  SCOPED_TRACE("MovableString");
  check<MovableString>();
}

}  // namespace
