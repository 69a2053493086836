`a`, `b` and `c` are built from "hi", "abc" and "wxyz" (构造函数, three times).

`a = alias;`, where `alias` refers to `a`, is a self-assignment: operator=
writes its line and finds the source is the string itself, so it copies
nothing and changes nothing.

In `a = b = c;` assignment groups from the right: `b = c` runs first and
copies c's four characters, then `a = b` copies `b` as it is after that, four
characters again. Had `a = b` run first, it would have copied the three
characters of "abc".

  $ self_and_chained | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  构造函数
  构造函数
  -- a = alias; (alias refers to a)
  operator=执行...
  -- a = b = c;
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  a holds wxyz, b holds wxyz
