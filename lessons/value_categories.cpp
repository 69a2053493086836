// Which constructor runs: lvalues, xvalues and prvalues.
//
// Watch for: a string initialised from a named string, an lvalue, is a copy.
// From std::move(a), an xvalue, it is a move where the type has a move
// constructor, and a copy where it has none (String). From a prvalue, such
// as Text("yo"), it is built in place: one construction, no copy or move.
// std::move itself moves nothing: it is a cast to an rvalue reference. Alone
// it does nothing; a reference bound to its result has a name, and so is an
// lvalue again; and moving a const string copies it.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>
#include <utility>

namespace {

template <class Text>
void initialiseFromEach() {
  Text a("hi");

  std::cout << "-- Text b(a);\n";
  const Text b(a);

  std::cout << "-- Text c(std::move(a));\n";
  const Text c(std::move(a));
  // Reading a after the move is the point: what the move left in it.
  std::cout << "a holds \"" << a.getText()  // NOLINT(bugprone-use-after-move)
            << "\"\n";

  std::cout << "-- Text d(Text(\"yo\"));\n";
  const Text d(Text("yo"));
  std::cout << "-- the end of d, c, b and a\n";
}

void onlyACast() {
  counted::MovableString s("hi");

  std::cout << "-- static_cast<void>(std::move(s));\n";
  // The cast alone, its result unused, is the point. libstdc++ declares
  // std::move [[nodiscard]], and so a call whose result is dropped draws a
  // warning; the cast to void says that it is meant.
  static_cast<void>(std::move(s));
  std::cout << "s holds \"" << s.getText()  // NOLINT(bugprone-use-after-move)
            << "\"\n";

  std::cout << "-- MovableString&& r = std::move(s); MovableString t(r);\n";
  counted::MovableString&& r = std::move(s);
  const counted::MovableString t(r);

  std::cout << "-- MovableString u(static_cast<MovableString&&>(r));\n";
  const counted::MovableString u(static_cast<counted::MovableString&&>(r));
  std::cout << "s holds \"" << s.getText() << "\"\n";

  std::cout << "-- const MovableString k(\"k\"); MovableString v(std::move(k));\n";
  const counted::MovableString k("k");
  // Moving a const string is the point: it has no effect, and v is a copy.
  const counted::MovableString v(std::move(k));  // NOLINT(performance-move-const-arg)
  std::cout << "-- the end of v, k, u, t and s\n";
}

}  // namespace

int main() {
  std::cout << "== String\n";
  initialiseFromEach<counted::String>();
  std::cout << "== MovableString\n";
  initialiseFromEach<counted::MovableString>();
  std::cout << "-- std::move is a cast\n";
  onlyACast();
}
