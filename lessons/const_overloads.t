`s` is built from "hi" (构造函数), and `view` is a const reference to it.

Which operator[] runs is decided by the expression it is called on, not by
what is done with the result. `s` is not const, so `s[0]` runs the modifiable
operator[] (operator[]执行), although the character is only read.
`std::as_const(s)[0]`, and `view[1]` through the const reference, reach the
same string as const, so they run the read-only one (operator[]const执行).

  $ const_overloads | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- char first = s[0];
  operator[]执行
  -- char again = std::as_const(s)[0];
  operator[]const执行
  -- char second = view[1];
  operator[]const执行
  read h, h, i
