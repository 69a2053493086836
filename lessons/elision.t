A copy or a move that is left out writes no line, and the string it would
have made never exists, so it has no end to announce either. The same
program is built twice: `elision` as the compiler builds it by default, and
`elision_no_elide` with g++'s and clang's -fno-elide-constructors, which
turns off every elision that the language allows but does not require.

`MovableString a = MovableString("a");` initialises `a` from a prvalue, a
temporary not yet made. Since C++17 the prvalue is not made first and then
moved: it is `a`, built once (构造函数). `temporary()` returns
a prvalue, and `b = temporary()` builds `b` once in the same way, inside the
function. There is no move to leave out, so -fno-elide-constructors cannot
bring one back: both builds show one 构造函数 for each.

`namedLocal()` returns `local`, a named string. The language allows it to be
built straight in `c` (named return value optimisation) but does not require
it, and g++ and clang do it even without optimisation: in `elision`, one
构造函数 again. In `elision_no_elide` `local` is a string of its own (#3);
the return moves it into `c` (移动构造函数执行... #4 ← #3, one line and no
character, as MovableString has a move constructor), and `local`, now empty,
ends as the function returns (析构函数 #3). That build makes
four strings where the other makes three, and `c` is #4.

  $ elision | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- MovableString a = MovableString("a");
  构造函数 #1
  -- MovableString b = temporary();
  构造函数 #2
  -- MovableString c = namedLocal();
  构造函数 #3
  -- end of main
  析构函数 #3
  析构函数 #2
  析构函数 #1

  $ elision_no_elide | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- MovableString a = MovableString("a");
  构造函数 #1
  -- MovableString b = temporary();
  构造函数 #2
  -- MovableString c = namedLocal();
  构造函数 #3
  移动构造函数执行... #4 ← #3
  析构函数 #3
  -- end of main
  析构函数 #4
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ elision | counted-string-timeline --text
      #1  #2  #3
                    -- MovableString a = MovableString("a");
       t
       │            -- MovableString b = temporary();
       │   t
       │   │        -- MovableString c = namedLocal();
       │   │   t
       │   │   │    -- end of main
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
