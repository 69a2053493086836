`a` is built from "hi" (构造函数). A parameter taken by value is a copy of a
named argument, made at the call: `byValue(a)` copies both characters of `a`
(复制构造函数执行... and two operator[]const执行) before its body runs. A
temporary argument is not copied: C++17 builds the parameter from
`String("yo")` in place, so `byValue(String("yo"))` writes one 构造函数 and
copies nothing. A const reference copies nothing: `byConstReference(a)`
writes no trace line at all. `byReferenceThenCopy(a)` takes a reference but
copies inside, and pays for the named `a` what `byValue` pays, only later;
given a temporary, it would still copy, where `byValue` copies nothing. When
a function keeps a copy anyway, taking the value says so where the caller can
see it; when it only reads, a const reference costs nothing.

  $ pass_by_value | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- byValue(a);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  byValue holds its own hi
  -- byValue(String("yo"));
  构造函数
  byValue holds its own yo
  -- byConstReference(a);
  byConstReference reads the caller's hi
  -- byReferenceThenCopy(a);
  byReferenceThenCopy copies inside
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  and holds its own hi

Its timeline, drawn by counted-string-timeline: String's lines name no string,
so the picture counts them in the statement they belong to.

  $ pass_by_value | counted-string-timeline --text
        String: t1
        -- byValue(a);
        String: c1 r2
        > byValue holds its own hi
        -- byValue(String("yo"));
        String: t1
        > byValue holds its own yo
        -- byConstReference(a);
        > byConstReference reads the caller's hi
        -- byReferenceThenCopy(a);
        > byReferenceThenCopy copies inside
        String: c1 r2
        > and holds its own hi
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
