`a` and `b` are built from "ab" and "yz" (构造函数, twice). The classic swap
through a temporary, `String t(a); a = b; b = t;`, is one copy construction
and two assignments: it copies three strings' worth of characters, `a`'s
twice and `b`'s once, six in all here. std::swap does the same three steps
through std::move; String has no move operations, so each step is a copy
again, and it costs exactly as much.

Then the same with MovableString, whose lines name each string: `a` is #1
and `b` is #2. std::swap's three steps are moves now: its temporary #3 takes
`a`'s buffer (移动构造函数执行... #3 ← #1), `a` takes `b`'s, `b` takes the
temporary's, and the temporary, moved from and empty, ends (析构函数 #3).
Three moves, and not one character copied.

MovableString's own swap exchanges the two buffers in one step: one line
(swap执行 #1 #2) and nothing else. `using std::swap; swap(a, b);` is how
generic code calls it: argument-dependent lookup finds counted::swap, the
using-declaration brings in std::swap, both are candidates, and overload
resolution prefers counted::swap, which is no template; for a type with no
swap of its own, std::swap is the only one. At the end of the function `b`
and `a` end, in the reverse order of their construction.

  $ swap | iconv -f "$TRACE_ENCODING" -t UTF-8
  == String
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
  == MovableString
  构造函数 #1
  构造函数 #2
  -- std::swap(a, b);
  移动构造函数执行... #3 ← #1
  operator=移动执行... #1 ← #2
  operator=移动执行... #2 ← #3
  析构函数 #3
  a is yz, b is ab
  -- using std::swap; swap(a, b);
  swap执行 #1 #2
  a is ab, b is yz
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ swap | counted-string-timeline --text
      #1  #2  #3
                    > == String
                    String: t2
                    -- String t(a); a = b; b = t;
                    String: c1 =2 r6
                    > a is yz, b is ab
                    -- std::swap(a, b);
                    String: c1 =2 r6
                    > a is ab, b is yz
                    > == MovableString
       t
       │   t
       │   │        -- std::swap(a, b);
       ●──────▶m    move
       M◀──●   │    move
       │   M◀──●    move
       │   │   x
       │   │        > a is yz, b is ab
       │   │        -- using std::swap; swap(a, b);
       s───s
       │   │        > a is ab, b is yz
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
