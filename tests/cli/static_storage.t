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
