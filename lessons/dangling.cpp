// References that outlive their string.
//
// Watch for: a reference does not keep a string alive. In each of the three
// forms here a temporary string ends (析构函数) while a reference to it is
// still to be used, and g++ and clang, as this lesson is built, say nothing:
// a function that returns one of its reference parameters, called with a
// temporary; a class that keeps a reference to what its constructor was
// given; a range-for over a member of a temporary, reached through a
// function. Each use after the end reads a released buffer. That is
// undefined behaviour: run this program only under valgrind, which reports
// each place of an invalid read once, however often it reads there, and lets
// the program go on.
#include <counted/movable_string.hpp>

#include <array>
#include <iostream>

namespace {

// Returns one of the strings it is given, whatever their lifetimes.
const counted::MovableString& longer(const counted::MovableString& a,
                                     const counted::MovableString& b) {
  return b.getLength() > a.getLength() ? b : a;
}

// Keeps a reference to the string it is built from, not a copy of it.
class Caption {
 public:
  explicit Caption(const counted::MovableString& source) : target(source) {}
  [[nodiscard]] const counted::MovableString& text() const { return target; }

 private:
  const counted::MovableString& target;
};

// Two names, reached through a function that returns a reference to them.
class Team {
 public:
  Team(const char* first, const char* second)
      : names{counted::MovableString(first), counted::MovableString(second)} {}
  [[nodiscard]] const std::array<counted::MovableString, 2>& getNames() const { return names; }

 private:
  std::array<counted::MovableString, 2> names;
};

Team makeTeam() { return {"ann", "bob"}; }

}  // namespace

int main() {
  // Each line goes out at once, so that it comes before what valgrind
  // reports, on standard error, as it happens.
  std::cout << std::unitbuf;
  const counted::MovableString name("jo");

  std::cout << "-- const MovableString& kept = longer(name, MovableString(\"anna\"));\n";
  const counted::MovableString& kept = longer(name, counted::MovableString("anna"));
  std::cout << "-- read kept\n";
  const char first = kept.getText()[0];
  std::cout << "kept begins with " << first << '\n';

  std::cout << "-- const Caption caption(MovableString(\"hi\"));\n";
  const Caption caption(counted::MovableString("hi"));
  std::cout << "-- read caption.text()\n";
  // cppcheck-suppress danglingTemporaryLifetime ; reading after the end is the point
  const char captionFirst = caption.text().getText()[0];
  std::cout << "caption.text() begins with " << captionFirst << '\n';

  std::cout << "-- for (const MovableString& member : makeTeam().getNames())\n";
  for (const counted::MovableString& member : makeTeam().getNames()) {
    std::cout << "-- read member\n";
    // cppcheck-suppress danglingTempReference ; reading after the end is the point
    const char initial = member.getText()[0];
    std::cout << "member begins with " << initial << '\n';
  }
  std::cout << "-- end of main\n";
}
