Strings with static storage, built before main in a file that includes
nothing but <counted/string.hpp>, find std::cout ready for their trace lines,
whichever file the linker puts first. In both programs, strings.cpp builds
`greeting` from "hi" at start-up and main.cpp, also at start-up, reaches a
string that a function of strings.cpp builds on first use, from "lazy"; main
then assigns the second to the first. Each program exits with 1 unless both
strings hold what they should.

With strings.cpp linked first:

  $ counted-string-static-strings-first | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行

With main.cpp linked first, the same bytes:

  $ counted-string-static-strings-first > strings_first.out
  $ counted-string-static-main-first | cmp - strings_first.out

With COUNTED_STRING_SOURCE_LINES=1, whether lines are placed is decided
before either file builds its strings, in both link orders: each line names
its line of code, `greeting`'s the line that defines it, the lazy string's
the line in the function that builds it, and the assignment's the line in
main. (With main.cpp first, the lazy string is built first.)

  $ cd "$SOURCE_DIR"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-static-strings-first | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 @ tests/cli/static_storage/strings.cpp:7
  构造函数 @ tests/cli/static_storage/strings.cpp:10
  operator=执行... @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-static-main-first | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 @ tests/cli/static_storage/strings.cpp:10
  构造函数 @ tests/cli/static_storage/strings.cpp:7
  operator=执行... @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
