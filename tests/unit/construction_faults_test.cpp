// Both types' constructors that build from nothing but their argument write
// their trace line before they allocate. A failed allocation then leaves the
// line written and nothing allocated; a stream that throws at that line
// leaves nothing allocated. Either way the exception reaches the caller and
// nothing leaks.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <gtest/gtest.h>

#include <ios>
#include <new>
#include <optional>
#include <string>

#include "allocation_probe.hpp"
#include "fixture.hpp"

namespace {

using namespace counted_test;  // NOLINT(google-build-using-namespace)

enum class Built { kDefault, kFromText };
enum class Fault { kAllocation, kStream };

// The line that building a `Text` writes: String's as it is, MovableString's
// words with the number the next string gets.
template <class Text>
std::string lineOf(const std::string& traceLine) {
  if constexpr (std::is_same_v<Text, counted::String>) {
    return traceLine;
  } else {
    std::optional<Text> marker;
    marker.emplace();
    const std::uint64_t next = marker->getId() + 1;
    marker.reset();
    return traceLine.substr(0, traceLine.size() - 1) + " #" + std::to_string(next) + '\n';
  }
}

template <class Text>
class ConstructionFaultTest : public TraceTest {};

using Texts = ::testing::Types<counted::String, counted::MovableString>;
TYPED_TEST_SUITE(ConstructionFaultTest, Texts);

TYPED_TEST(ConstructionFaultTest, LineComesBeforeTheBufferAndNothingLeaks) {
  struct Case {
    Built built;
    Fault fault;
  };
  for (const Case c : {Case{Built::kDefault, Fault::kAllocation}, Case{Built::kDefault, Fault::kStream},
                       Case{Built::kFromText, Fault::kAllocation},
                       Case{Built::kFromText, Fault::kStream}}) {
    SCOPED_TRACE(::testing::Message() << "built " << (c.built == Built::kDefault ? "empty" : "from text")
                                      << ", " << (c.fault == Fault::kAllocation ? "allocation" : "stream")
                                      << " fails");
    const std::string line = lineOf<TypeParam>(
        c.built == Built::kDefault ? traces().defaultConstructor : traces().textConstructor);
    this->output();
    const auto before = allocation_probe::counts();
    const auto build = [&c] {
      std::optional<TypeParam> s;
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
      this->throwAfterWrites(0);
      EXPECT_THROW(build(), std::ios_base::failure);
      this->captureAgain();
    }
    EXPECT_EQ(this->output(), c.fault == Fault::kAllocation ? line : "");
    EXPECT_EQ(allocationsSince(before).allocations, 0U);
    EXPECT_EQ(allocationsSince(before).releases, 0U);
  }
}

}  // namespace
