`a`, `b` and `c` are built from "hi", "abc" and "wxyz" (构造函数, three times).

`a = alias;`, where `alias` refers to `a`, is a self-assignment: operator=
writes its line and finds the source is the string itself, so it copies
nothing and changes nothing. Without that test it would still be right,
only slower: it copies into a new buffer before it releases the old one, so
it would copy `a` into a buffer of its own and release the one it read. The
test saves that work; it does not prevent a fault.

`a = b = c;` can only mean `a = (b = c)`: assignment groups from the
right, and the outer assignment's source is what the inner one returns, `b`
itself. So `b = c` runs first and copies c's four characters, then `a = b`
copies `b` as it is after that, four characters again.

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

Its timeline, drawn by counted-string-timeline: String's lines name no string,
so the picture counts them in the statement they belong to.

  $ self_and_chained | counted-string-timeline --text
        String: t3
        -- a = alias; (alias refers to a)
        String: =1
        -- a = b = c;
        String: =2 r8
        > a holds wxyz, b holds wxyz
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
