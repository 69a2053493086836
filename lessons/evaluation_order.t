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

Its timeline, drawn by counted-string-timeline: String's lines name no string,
so the picture counts them in the statement they belong to.

  $ evaluation_order | counted-string-timeline --text
        String: t1
        -- in one expression
        > first:
        String: r1
        > h
        -- read first, then print
        String: r1
        > first: h
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
