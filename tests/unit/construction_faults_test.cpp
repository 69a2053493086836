// Both types' constructors that build from nothing but their argument write
// their trace line before they allocate. A failed allocation then leaves the
// line written and nothing allocated; a stream that throws at that line
// leaves nothing allocated. Either way the exception reaches the caller and
// nothing leaks.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <new>
#include <optional>
#include <string>
#include <type_traits>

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

// Names each type's tests after the type.
struct TextName {
  template <class Text>
  static std::string GetName(int /*index*/) {
    return std::is_same_v<Text, counted::String> ? "String" : "MovableString";
  }
};
TYPED_TEST_SUITE(ConstructionFaultTest, Texts, TextName);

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

TYPED_TEST(ConstructionFaultTest, LineComesBeforeTheBufferAndNothingLeaks) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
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
