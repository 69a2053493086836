`a` and `b` are built from "ab" and "yz" (构造函数, twice). The classic swap
through a temporary, `String t(a); a = b; b = t;`, is one copy construction
and two assignments: it copies three strings' worth of characters, `a`'s
twice and `b`'s once, six in all here. std::swap does the same three steps
through std::move; String has no move operations, so each step is a copy
again, and it costs exactly as much.

  $ swap | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  构造函数
  -- String t(a); a = b; b = t;
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator=执行...
  operator[]const执行
  operator[]const执行
  a is yz, b is ab
  -- std::swap(a, b);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator=执行...
  operator[]const执行
  operator[]const执行
  a is ab, b is yz
