// Each kind of operation of the types at a line of its own, for
// source_lines.t: run with COUNTED_STRING_SOURCE_LINES=1, each trace line
// names the line here that caused it.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <iostream>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Named {
  counted::MovableString name;
};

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
  const Named n{counted::MovableString("n")};
  const Named m = n;
  std::thread([] { const counted::MovableString t("t"); }).join();
  const counted::String s("s");
  counted::String s2(s);
  s2 = s;
  assign(b, a);
}

}  // namespace

int main() {
  lines();
  std::cout << "done\n";
}
