Every expression has a value category, and when a string is initialised from
one, the category decides which constructor runs. The program takes the same
three steps with String, then with MovableString, and then shows with
MovableString that std::move itself does nothing but a cast.

`a` is built from "hi" (构造函数). `Text b(a);` names `a`, an
lvalue, a string that goes on being used, so it is copied
(复制构造函数执行..., then one operator[]const执行 per character).

`std::move(a)` returns an rvalue reference to `a`, so the call is an xvalue:
it names `a` as a string whose value may be taken. String has no move
constructor, so its copy constructor, whose `const String&` binds an rvalue
too, runs: a copy of every character, and `a` still holds "hi".
MovableString's move constructor takes `a`'s buffer instead
(移动构造函数执行... #3 ← #1, no character copied), and `a` is left empty.

`Text("yo")` is a prvalue, a value not yet made into an object. Since C++17
it initialises `d` itself: one construction, for either type, and there is
no copy or move to leave out. The strings end at the end of the function,
the last built first; String's end silently.

std::move moves nothing: it is a cast to an rvalue reference, as
`static_cast<MovableString&&>(s)` is, which changes an expression's category
and nothing else. Alone, with its result unused, it does nothing at all: `s`
still holds "hi". (libstdc++ declares std::move [[nodiscard]], so a call
alone draws a warning, which the tests' builds make an error; the program
casts the result to void, to say that it is meant.)

`MovableString&& r = std::move(s);` binds a reference and moves nothing
either. `r` refers to `s`, and the name of a variable, used as an
expression, is an lvalue, whatever the variable's type, so
`MovableString t(r);` copies (#6 ← #5). `static_cast<MovableString&&>(r)` is
what std::move does, written out: an xvalue again, so `u` is a move
(#7 ← #5), and now `s`, which `r` refers to, is empty.

`std::move(k)` of a const string gives a `const MovableString&&`. The move
constructor takes a `MovableString&&`, which cannot bind a const string,
since a move changes its source; the copy constructor's
`const MovableString&` can, so `v` is a copy of `k` (#9 ← #8). The compilers
say nothing of it; clang-tidy, which this project runs over its code, does
(performance-move-const-arg), and the program silences it there, with a
comment that says why. At the end the strings end, the last built first.

  $ value_categories | iconv -f "$TRACE_ENCODING" -t UTF-8
  == String
  构造函数
  -- Text b(a);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- Text c(std::move(a));
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  a holds "hi"
  -- Text d(Text("yo"));
  构造函数
  -- the end of d, c, b and a
  == MovableString
  构造函数 #1
  -- Text b(a);
  复制构造函数执行... #2 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- Text c(std::move(a));
  移动构造函数执行... #3 ← #1
  a holds ""
  -- Text d(Text("yo"));
  构造函数 #4
  -- the end of d, c, b and a
  析构函数 #4
  析构函数 #3
  析构函数 #2
  析构函数 #1
  -- std::move is a cast
  构造函数 #5
  -- static_cast<void>(std::move(s));
  s holds "hi"
  -- MovableString&& r = std::move(s); MovableString t(r);
  复制构造函数执行... #6 ← #5
  operator[]const执行 #5
  operator[]const执行 #5
  -- MovableString u(static_cast<MovableString&&>(r));
  移动构造函数执行... #7 ← #5
  s holds ""
  -- const MovableString k("k"); MovableString v(std::move(k));
  构造函数 #8
  复制构造函数执行... #9 ← #8
  operator[]const执行 #8
  -- the end of v, k, u, t and s
  析构函数 #9
  析构函数 #8
  析构函数 #7
  析构函数 #6
  析构函数 #5

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ value_categories | counted-string-timeline --text
      #1  #2  #3  #4
                            > == String
                            String: t1
                            -- Text b(a);
                            String: c1 r2
                            -- Text c(std::move(a));
                            String: c1 r2
                            > a holds "hi"
                            -- Text d(Text("yo"));
                            String: t1
                            -- the end of d, c, b and a
                            > == MovableString
       t
       │                    -- Text b(a);
       ●──▶c                2
       │   │                -- Text c(std::move(a));
       ●──────▶m            move
       │   │   │            > a holds ""
       │   │   │            -- Text d(Text("yo"));
       │   │   │   t
       │   │   │   │        -- the end of d, c, b and a
       │   │   │   x
       │   │   x
       │   x
       x
                            -- std::move is a cast
      #5
       t
       │                    -- static_cast<void>(std::move(s));
       │                    > s holds "hi"
       │                    -- MovableString&& r = std::move(s); MovableString t(r);
       │  #6
       ●──▶c                2
       │   │                -- MovableString u(static_cast<MovableString&&>(r));
       │   │  #7
       ●──────▶m            move
       │   │   │            > s holds ""
       │   │   │            -- const MovableString k("k"); MovableString v(std::move(k));
       │   │   │  #8
       │   │   │   t
       │   │   │   │  #9
       │   │   │   ●──▶c    1
       │   │   │   │   │    -- the end of v, k, u, t and s
       │   │   │   │   x
       │   │   │   x
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
