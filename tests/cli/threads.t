Two threads each build and end 50 Strings and 50 MovableStrings of their own,
all writing to the one std::cout, which is synchronised with stdio, as it is
by default. Their lines interleave only as whole lines: each is one of the
lines the types write, and each is there as often as the threads wrote it.

  $ counted-string-threads | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed 's/ #[0-9]*$//' | sort | uniq -c
      200 构造函数
      100 析构函数

With COUNTED_STRING_SOURCE_LINES=1, each line names its line of code as
well, and still only whole lines interleave: every one is a line the types
write, with the place of the operation that wrote it.

  $ cd "$SOURCE_DIR"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-threads | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed 's/ #[0-9]* @ / @ /' | sort | uniq -c
      100 构造函数 @ tests/cli/threads/main.cpp:12
      100 构造函数 @ tests/cli/threads/main.cpp:13
      100 析构函数 @ tests/cli/threads/main.cpp:14
