The library needs C++17, and its headers say so to an older compile,
whichever of them comes first, rather than fail at the first C++17 feature:

  $ for header in string movable_string; do
  >   echo "#include <counted/$header.hpp>" > $header.cpp
  >   c++ -std=c++14 -fsyntax-only -I "$SOURCE_DIR/string/include" $header.cpp > $header.log 2>&1
  >   echo "$header.hpp: status $?, $(grep -o 'counted-string needs C++17[^"]*' $header.log | head -n 1)"
  > done
  string.hpp: status 1, counted-string needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)
  movable_string.hpp: status 1, counted-string needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)
  $ c++ -std=c++17 -fsyntax-only -I "$SOURCE_DIR/string/include" string.cpp movable_string.cpp
