What counted-string-members says of each member's operation, usable,
noexcept and trivial, is what the standard type traits say of it
(std::is_copy_constructible_v, std::is_nothrow_copy_constructible_v,
std::is_trivially_copy_constructible_v and their kin), as g++ and clang++
both compile them: traits.cpp prints them for every class of classes.cpp,
the specializations of its template among them, a digit for each operation in the order default construction, copy
construction, copy assignment, move construction, move assignment,
destruction; and the tool's JSON gives the same lines. (The compilers run
with the PATH the tests were started with, where g++ finds its assembler;
clang++ warns of a defaulted move that is deleted, which classes.cpp has on
purpose.)

  $ PATH=$COUNTED_STRING_OUTER_PATH "$GXX" -std=c++17 -I "$SOURCE_DIR/string/include" -o by-g++ "$TESTDIR/traits.cpp" "$LIBRARY"
  $ PATH=$COUNTED_STRING_OUTER_PATH "$CLANGXX" -std=c++17 -Wno-defaulted-function-deleted -I "$SOURCE_DIR/string/include" -o by-clang++ "$TESTDIR/traits.cpp" "$LIBRARY"
  $ ./by-g++ > g++.txt
  $ ./by-clang++ > clang++.txt
  $ counted-string-members --json "$TESTDIR/classes.cpp" -- | "$PYTHON" -c '
  > import json, sys
  > for c in json.load(sys.stdin):
  >     digits = lambda key: "".join("1" if m[key] else "0" for m in c["members"].values())
  >     print(c["class"], "usable", digits("usable"), "noexcept", digits("noexcept"),
  >           "trivial", digits("trivial"))
  > ' > tool.txt
  $ diff g++.txt tool.txt
  $ diff clang++.txt tool.txt

