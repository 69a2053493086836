Returning a string by value need not copy it. The program returns each kind
of string in three ways, with the same function templates, for String first
and then for MovableString.

`temporary()` returns `Text("hi")`, a prvalue: C++17 guarantees that it is
built once, straight into `a`, so one 构造函数 is all.

`namedLocal()` returns a named local string. The language allows the copy to
be left out here (named return value optimisation) but does not require it;
g++ and clang, the compilers this transcript is checked with, leave it out
even without optimisation, so again one 构造函数. Another compiler may copy,
or move.

`parameter(Text("hi"))` returns its by-value parameter. The argument is
built in place (构造函数), but a parameter cannot be built in the caller's
variable, so returning it needs a constructor. A returned parameter is
treated as an rvalue, so a move constructor would serve; String has none,
so its copy constructor runs, with one line per character. MovableString's
move constructor takes the parameter's buffer instead (移动构造函数执行...
#4 ← #3, no character copied), and the parameter, moved from, ends
(析构函数 #3). The strings end at the end of the function, the last built
first; String's end silently.

  $ return_by_value | iconv -f "$TRACE_ENCODING" -t UTF-8
  == String
  -- a = temporary();
  构造函数
  -- b = namedLocal();
  构造函数
  -- c = parameter(Text("hi"));
  构造函数
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- the end of c, b and a
  == MovableString
  -- a = temporary();
  构造函数 #1
  -- b = namedLocal();
  构造函数 #2
  -- c = parameter(Text("hi"));
  构造函数 #3
  移动构造函数执行... #4 ← #3
  析构函数 #3
  -- the end of c, b and a
  析构函数 #4
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ return_by_value | counted-string-timeline --text
      #1  #2  #3  #4
                        > == String
                        -- a = temporary();
                        String: t1
                        -- b = namedLocal();
                        String: t1
                        -- c = parameter(Text("hi"));
                        String: t1 c1 r2
                        -- the end of c, b and a
                        > == MovableString
                        -- a = temporary();
       t
       │                -- b = namedLocal();
       │   t
       │   │            -- c = parameter(Text("hi"));
       │   │   t
       │   │   ●──▶m    move
       │   │   x   │
       │   │       │    -- the end of c, b and a
       │   │       x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
