// Classes that declare none of the five.
//
// Watch for: Playlist's members, a MovableString and a vector of them,
// manage themselves, so the compiler's copy and move, member by member, are
// right. Its copy copies every string; its move moves the title and takes
// the vector's buffer whole, so no song is moved at all. The same rule makes
// a class that holds a std::unique_ptr move-only: the pointer cannot be
// copied, so neither can the class, and moving it moves the pointer, not the
// string it points to.
#include <counted/movable_string.hpp>

#include <iostream>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

struct Playlist {
  counted::MovableString title;
  std::vector<counted::MovableString> songs;
};

// Prints the title and the songs of `p`, named `name`.
void show(const char* name, const Playlist& p) {
  std::cout << name << " holds " << p.title.getText() << ':';
  for (const counted::MovableString& song : p.songs) {
    std::cout << ' ' << song.getText();
  }
  std::cout << '\n';
}

struct Owner {
  std::unique_ptr<counted::MovableString> text;
};

}  // namespace

int main() {
  std::cout << std::boolalpha;
  {
    Playlist a{counted::MovableString("mix"), {}};
    a.songs.reserve(2);
    a.songs.emplace_back("x");
    a.songs.emplace_back("y");

    std::cout << "-- Playlist b = a;\n";
    const Playlist b = a;
    show("b", b);

    std::cout << "-- Playlist c = std::move(a);\n";
    const Playlist c = std::move(a);
    show("c", c);
    std::cout << "-- the end of c, b and a\n";
  }

  std::cout << "-- struct Owner { std::unique_ptr<MovableString> text; };\n";
  std::cout << "copy constructible "
            << std::is_copy_constructible_v<Owner> << ", move constructible "
            << std::is_move_constructible_v<Owner> << '\n';
  Owner d{std::make_unique<counted::MovableString>("u")};
  std::cout << "-- Owner e = std::move(d);\n";
  const Owner e = std::move(d);
  std::cout << "e holds " << e.text->getText() << '\n';
  std::cout << "-- the end of e and d\n";
}
