`s` is built from "hi" (构造函数).

In `std::cout << "first: " << s[0] << '\n';` C++17 evaluates the operands of
<< from left to right: "first: " is written, then `s[0]` runs and writes its
trace line, and only then is the character written. So the trace line ends up
inside the program's own line. Reading the character into a local first, and
printing that, keeps the program's line whole.

  $ evaluation_order | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- in one expression
  first: operator[]const执行
  h
  -- read first, then print
  operator[]const执行
  first: h
