Every `cmake` block of the docs is what a user types into a project of their
own, so each is configured and built here as one: a project of a program
`my_program` with the block, linked to the library by the block itself or,
where the block only adds to the program, through the installed package.
find_package finds the package installed into its prefix, and FetchContent
takes these sources, as its override lets a project point it there.

  $ cd "$SOURCE_DIR"
  $ blocks() { awk -v doc="$1" '/^```cmake$/ { start = NR + 1; body = ""; next } start && /^```$/ { print doc ":" start "\t" body; start = 0 } start { body = body $0 "\\n" }' "$1"; }
  $ for doc in README.md docs/*.md; do blocks "$doc"; done > "$OLDPWD/blocks"
  $ cd "$OLDPWD"
  $ while IFS='	' read -r where body; do
  >   project=$(echo "$where" | tr ':/.' '___')
  >   mkdir "$project"
  >   printf '%s\n' '#include <counted/string.hpp>' 'int main() { counted::String("block"); }' > "$project/main.cpp"
  >   { printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(block LANGUAGES CXX)' 'add_executable(my_program main.cpp)'
  >     printf "$body"
  >     printf '%s\n' 'if(NOT TARGET counted_string::counted_string)' '  find_package(counted_string 1.0 CONFIG REQUIRED)' \
  >       '  target_link_libraries(my_program PRIVATE counted_string::counted_string)' 'endif()'
  >   } > "$project/CMakeLists.txt"
  >   if cmake -S "$project" -B "$project/build" -G "$CMAKE_GENERATOR" -DCMAKE_PREFIX_PATH="$PREFIX" \
  >        -DFETCHCONTENT_SOURCE_DIR_COUNTED_STRING="$SOURCE_DIR" -DFETCHCONTENT_FULLY_DISCONNECTED=ON > "$project.log" 2>&1 &&
  >      cmake --build "$project/build" >> "$project.log" 2>&1; then
  >     echo "${where%%:*}: built"
  >   else
  >     echo "$where: failed"; cat "$project.log"
  >   fi
  > done < blocks
  README.md: built
  README.md: built
  docs/timeline.md: built
