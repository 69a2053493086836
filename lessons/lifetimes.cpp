// When strings end.
//
// Watch for: locals end at the close of their scope, in the reverse order of
// their construction. A temporary ends at the end of the full expression that
// made it, before the next statement runs; bound to a const reference, it
// lives on until the reference's scope closes. The strings in a vector end
// with the vector.
#include <counted/movable_string.hpp>

#include <iostream>
#include <vector>

int main() {
  std::cout << "-- { MovableString first(\"1\"); MovableString second(\"2\"); }\n";
  {
    const counted::MovableString first("1");
    const counted::MovableString second("2");
  }

  std::cout << "-- std::cout << MovableString(\"temporary\").getText() << '\\n';\n";
  std::cout << counted::MovableString("temporary").getText() << '\n';
  std::cout << "-- the next statement\n";

  std::cout << "-- const MovableString& kept = MovableString(\"kept\");\n";
  {
    const counted::MovableString& kept = counted::MovableString("kept");
    std::cout << "-- the next statement: kept holds " << kept.getText() << '\n';
    std::cout << "-- kept's scope closes\n";
  }

  std::cout << "-- std::vector<MovableString> v; v.reserve(3); then x, y, z built in place\n";
  {
    std::vector<counted::MovableString> v;
    v.reserve(3);
    v.emplace_back("x");
    v.emplace_back("y");
    v.emplace_back("z");
    std::cout << "-- v's scope closes\n";
  }
}
