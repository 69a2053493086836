// Classes whose special members members.t states by hand, and traits.t holds
// to the standard type traits: the file is read by counted-string-members,
// and included by traits.cpp. Its functions are inline and never called, so
// that a program including it links without the library.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <memory>

// The rule of zero: nothing declared, all trivial.
struct Point {
  int x;
  int y;
};

// The rule of zero with members that manage themselves.
struct Named {
  counted::MovableString name;
};

// The rule of three: its copies suppress the moves, which fall back to them.
class Three {
 public:
  Three(const Three& other) : text(other.text) {}
  Three& operator=(const Three& other) {
    text = other.text;
    return *this;
  }
  ~Three() {}

 private:
  const char* text = nullptr;
};

// The rule of five.
class Five {
 public:
  Five(const Five& other) : text(other.text) {}
  Five(Five&& other) noexcept : text(other.text) {}
  Five& operator=(const Five& other) {
    text = other.text;
    return *this;
  }
  Five& operator=(Five&& other) noexcept {
    text = other.text;
    return *this;
  }
  ~Five() {}

 private:
  const char* text = nullptr;
};

// A destructor alone: the moves are not declared, and copy.
struct DestructorOnly {
  ~DestructorOnly() {}
  counted::MovableString name;
};

// A copy constructor alone.
struct CopyOnly {
  CopyOnly(const CopyOnly&) = default;
};

// A move constructor alone: the copies are deleted, and nothing assigns.
struct MoveOnly {
  MoveOnly(MoveOnly&&) = default;
};

// Each of the six asked for or refused.
struct Asked {
  Asked() = default;
  Asked(const Asked&) = delete;
  Asked(Asked&&) = default;
  Asked& operator=(const Asked&) = delete;
  Asked& operator=(Asked&&) = default;
  ~Asked() = default;
};

// A const member, a reference member and a std::unique_ptr member.
struct ConstMember {
  const int limit = 3;
};
struct ReferenceMember {
  int& target;
};
struct UniqueMember {
  std::unique_ptr<int> owned;
};

// A base with a virtual destructor, and a class derived from it.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {
  counted::MovableString name;
};

// A union of trivial members, and one with a member that is not.
union Number {
  int whole;
  double real;
};
union Either {
  Either() : count(0) {}
  ~Either() {}
  int count;
  counted::String text;
};

// A member whose move may throw.
struct ThrowingMove {
  ThrowingMove() = default;
  ThrowingMove(const ThrowingMove&) = default;
  ThrowingMove(ThrowingMove&&) {}  // NOLINT(performance-noexcept-move-constructor)
  ThrowingMove& operator=(const ThrowingMove&) = default;
};
struct HoldsThrowingMove {
  ThrowingMove member;
};

// A defaulted move that cannot move its member is defined as deleted, and
// a move falls back to the copy.
struct Unmovable {
  Unmovable() = default;
  Unmovable(const Unmovable&) = default;
  Unmovable(Unmovable&&) = delete;
};
struct DefaultedButDeleted {
  DefaultedButDeleted() = default;
  DefaultedButDeleted(const DefaultedButDeleted&) = default;
  DefaultedButDeleted(DefaultedButDeleted&&) = default;
  Unmovable member;
};

// The library's two types as members: String has no move, so a move of
// its holder copies it.
struct HoldsString {
  counted::String text;
};
struct HoldsMovable {
  counted::MovableString text;
};

// Usable is the language's view from outside: a private copy, an abstract
// class, an assignment by value that serves the moves too.
class PrivateCopy {
 public:
  PrivateCopy() = default;

 private:
  PrivateCopy(const PrivateCopy&) = default;
};
struct Shape {
  virtual ~Shape() = default;
  [[nodiscard]] virtual int corners() const = 0;
};
struct ByValue {
  ByValue& operator=(ByValue other) {
    count = other.count;
    return *this;
  }
  int count = 0;
};
// Copies only from what it may change, as an old owning pointer did: a
// const source, and so the language's copy, it cannot take.
struct NonConstCopy {
  NonConstCopy() = default;
  NonConstCopy(NonConstCopy& other) : count(other.count) {}
  NonConstCopy& operator=(NonConstCopy& other) {
    count = other.count;
    return *this;
  }
  int count = 0;
};

// A constructor of its own suppresses the default one; a class inside a
// class and inside a namespace bear their names whole.
namespace shapes {
struct Outer {
  explicit Outer(int sides) : count(sides) {}
  struct Inner {
    int depth;
  };
  int count;
};
}  // namespace shapes

// A template instantiated twice, first with a member that cannot be
// copied, so that the two differ: each specialization is a class of its
// own, with the template's lines.
template <class T>
struct Holder {
  Holder() = default;
  Holder(const Holder&) = default;
  T held{};
};

// A template and its explicit specialization; a specialization only named,
// which is never completed; a template never instantiated.
template <class T>
struct Box {
  T held;
};
template <>
struct Box<int> {
  int held;
};
using OnlyNamed = Box<long>;
template <class T>
struct Unused {
  T held;
};

// Holder's two, after Box<int>.
inline void holdBoth() {
  const Holder<std::unique_ptr<int>> owner;
  const Holder<int> number;
}
