// Each kind of operation of the types at a line of its own, for
// source_lines.t: run with COUNTED_STRING_SOURCE_LINES=1, each trace line
// names the line here that caused it, and where that line is a special
// member of a class, the statement that called the member.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>
#include <counted_probe.hpp>

#include <cstddef>
#include <cstring>
#include <functional>
#include <iostream>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

// Classes whose members the compiler writes or defaults. (In a namespace
// with a name: of a class in an anonymous namespace, g++ writes no symbol
// for the members it inlines.)
namespace cases {

// Its copy, its assignment and its end are the compiler's.
struct Named {
  counted::MovableString name;
};

// Its copy and its assignment are defaulted; its constructor is its own,
// and not inlined (i686's g++ -O2 gives its inlined call its line, but no
// frame of its own).
class Labelled {
 public:
  [[gnu::noinline]] explicit Labelled(const char* text) : text_(text) {}
  Labelled(const Labelled&) = default;
  Labelled& operator=(const Labelled&) = default;
  ~Labelled() = default;

 private:
  counted::MovableString text_;
};

// Copied, not moved, by a vector that grows: it declares no move.
class Copied {
 public:
  explicit Copied(const char* text) : text_(text) {}
  Copied(const Copied&) = default;
  Copied& operator=(const Copied&) = delete;
  ~Copied() = default;

 private:
  counted::MovableString text_;
};

// A key of an unordered set, which std::hash reads.
struct Key {
  counted::MovableString name;
};

bool operator==(const Key& a, const Key& b) {
  return std::strcmp(a.name.getText(), b.name.getText()) == 0;
}

}  // namespace cases

// A function of std:: in the program's own file, not in a system folder:
// its line is the standard library's, as if its toolchain lay elsewhere.
namespace std {
template <>
struct hash<cases::Key> {
  std::size_t operator()(const cases::Key& key) const {
    return static_cast<std::size_t>(key.name[0]);
  }
};
}  // namespace std

namespace {

// An operation that is a function's last call, which an optimiser may make
// from the caller's frame.
[[gnu::noinline]] void assign(counted::MovableString& to, const counted::MovableString& from) {
  to = from;
}

void lines() {
  counted::MovableString a("hi");
  counted::MovableString b(a);
  counted::MovableString c(std::move(b));
  b = a;
  c = std::move(b);
  swap(a, c);
  a[0] = 'H';
  static_cast<void>(std::as_const(a)[1]);
  { const counted::MovableString scoped("x"); }
  b = counted::MovableString("temporary");
  std::vector<counted::MovableString> v;
  v.reserve(1);
  v.push_back(a);
  v.emplace_back("e");
  const cases::Named n{counted::MovableString("n")};
  const cases::Named m = n;
  cases::Named o{counted::MovableString("o")};
  o = n;
  const cases::Labelled l("l");
  cases::Labelled k = l;
  k = l;
  std::vector<cases::Copied> grown;
  grown.emplace_back("g");
  grown.emplace_back("r");
  const auto closure = [copy = counted::MovableString("c")] { return copy.getLength(); };
  const auto copied = closure;
  std::unordered_set<cases::Key> keys;
  cases::Key key{counted::MovableString("k")};
  keys.insert(std::move(key));
  const counted::MovableString probed = counted_probe::copyOf(a);
  std::thread([] { const counted::MovableString t("t"); }).join();
  const counted::String s("s");
  counted::String s2(s);
  s2 = s;
  assign(b, a);
}

}  // namespace

// Special members that call special members: the statement named is the
// one that called the outermost.
namespace cases {

// Copied and ended by the compiler's members, which copy and end `inner`
// with Inner's.
struct Inner {
  counted::MovableString text;
};
struct Outer {
  Inner inner;
};

// Ended through its base's virtual destructor, by its deleting destructor.
struct Shape {
  virtual ~Shape() = default;
};
class Circle : public Shape {
 public:
  explicit Circle(const char* text) : name_(text) {}

 private:
  counted::MovableString name_;
};

// Its own destructor, reached from its second base's through a thunk.
struct Left {
  virtual ~Left() = default;
};
struct Right {
  virtual ~Right() = default;
};
class Both : public Left, public Right {
 public:
  explicit Both(const char* text) : name_(text) {}
  Both(const Both&) = delete;
  Both& operator=(const Both&) = delete;
  ~Both() override {}  // NOLINT(modernize-use-equals-default): one of the program's own

 private:
  counted::MovableString name_;
};

// Constructors inherited from the string, and from a class of the program's.
// Text's marks make its destructor one of its own in every build: of a class
// whose destructor only ends its base, clang may name the base's.
struct Text : counted::MovableString {
  using counted::MovableString::MovableString;
  std::vector<std::size_t> marks;  // cppcheck-suppress unusedStructMember
};
struct Relabelled : Labelled {
  using Labelled::Labelled;
};

}  // namespace cases

namespace {

// (Each object's copy, construction and end are its case, which cppcheck
// takes for no use.)
void members() {
  const cases::Outer outer{cases::Inner{counted::MovableString("inner")}};
  // cppcheck-suppress unreadVariable
  const cases::Outer copy = outer;
  // cppcheck-suppress unusedAllocatedMemory
  const cases::Shape* const circle = new cases::Circle("circle");
  delete circle;
  // cppcheck-suppress unusedAllocatedMemory
  const cases::Right* const both = new cases::Both("both");
  delete both;
  // cppcheck-suppress unreadVariable
  const cases::Text text("t");
  // cppcheck-suppress unreadVariable
  const cases::Relabelled relabelled("r");
}

}  // namespace

int main() {
  lines();
  members();
  std::cout << "done\n";
}
