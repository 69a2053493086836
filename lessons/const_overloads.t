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

Its timeline, drawn by counted-string-timeline: String's lines name no string,
so the picture counts them in the statement they belong to.

  $ const_overloads | counted-string-timeline --text
        String: t1
        -- char first = s[0];
        String: i1
        -- char again = std::as_const(s)[0];
        String: r1
        -- char second = view[1];
        String: r1
        > read h, h, i
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
