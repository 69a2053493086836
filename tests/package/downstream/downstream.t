The program builds a string from "downstream", assigns it to a string built
empty and prints the copy: the trace lines of both constructions and of the
assignment, one more for each of the 10 characters it copies, then the
copy's text. It exits with 1 unless the copy is deep.

  $ downstream | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  默认构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  downstream

Installing the project installs nothing: it has no install rules of its own,
and a copy of counted_string that it includes adds none.

  $ cmake --install "$BUILD_DIR" --prefix prefix
  -- Install configuration: "*" (glob)
