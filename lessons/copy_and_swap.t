Label holds a MovableString and has one assignment for copies and moves
alike: it takes its source by value, swaps the parameter's text with its
own, and returns. It declares its move constructor too, since a class with a
copy assignment of its own gets no implicit move constructor: without one,
the parameter would be a copy even of std::move(x). Having declared the
move, it declares its copy constructor as well, which would otherwise be
deleted (the declared_move lesson). `a`, `b` and `c` are built from "hi",
"yo" and "new" (#1, #2, #3).

`a = b;` assigns an lvalue, so the parameter is a copy of `b`
(复制构造函数执行... #4 ← #2, and both characters), made by the caller
before the function runs. Then the swap gives `a` the copy's text and the
parameter a's old one (swap执行 #1 #4), and the parameter ends before the
next statement (析构函数 #4), releasing a's old buffer. Everything that can
throw comes before `a` changes: the copy, which may throw (when memory runs
out, say), is made before the function runs, and the swap cannot throw. So
an assignment that fails leaves `a` as it was: the strong guarantee, which
holds in the same way for a class of any number of members, as long as its
swap exchanges them all without throwing. And the function itself can be
noexcept, as it is, since the copy is the caller's.

`a = std::move(c);` assigns an xvalue, so the parameter is a move of `c`
(移动构造函数执行... #5 ← #3), no character copied, then the same swap and
end. (Assigning a temporary, as `a = Label("x");` would, builds the
parameter from it in place, with no copy and no move.)

The price shows in the lines. MovableString's own copy assignment writes one
operator=执行... and reads the characters; here a copy costs the same reads
and a copy construction, and a swap and an end besides. Its own move
assignment is one line; here a move is three. And a self-assignment,
`a = alias;` with `alias` a reference to `a`, copies `a` in full (#6 ← #1,
three characters): the body sees only the parameter, already made, and
cannot tell where it came from. `a` is swapped with its copy and holds what
it held. MovableString's own copy assignment finds that case and copies
nothing (the self_and_chained lesson shows it for String).

At the end `c`, moved from and empty, `b` and `a` end, the last built first.

  $ copy_and_swap | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 #1
  构造函数 #2
  构造函数 #3
  -- a = b;
  复制构造函数执行... #4 ← #2
  operator[]const执行 #2
  operator[]const执行 #2
  swap执行 #1 #4
  析构函数 #4
  a holds yo
  -- a = std::move(c);
  移动构造函数执行... #5 ← #3
  swap执行 #1 #5
  析构函数 #5
  a holds new
  -- a = alias; (alias refers to a)
  复制构造函数执行... #6 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  operator[]const执行 #1
  swap执行 #1 #6
  析构函数 #6
  a holds new
  -- the end of c, b and a
  析构函数 #3
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ copy_and_swap | counted-string-timeline --text
      #1  #2  #3  #4
       t
       │   t
       │   │   t
       │   │   │        -- a = b;
       │   ●──────▶c    2
       s───────────s
       │   │   │   x
       │   │   │        > a holds yo
       │   │   │        -- a = std::move(c);
       │   │   │  #5
       │   │   ●──▶m    move
       s───────────s
       │   │   │   x
       │   │   │        > a holds new
       │   │   │        -- a = alias; (alias refers to a)
       │   │   │  #6
       ●──────────▶c    3
       s───────────s
       │   │   │   x
       │   │   │        > a holds new
       │   │   │        -- the end of c, b and a
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
