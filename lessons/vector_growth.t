The program fills vectors of String first, then of MovableString. Here is
the String half, up to the line where the other begins.

`s` is built from "hi" (构造函数). A std::vector<String> that is full gets a
larger buffer and copies every string into it, besides the new one: it would
move them only with a move constructor that cannot throw, and String has no
move constructor at all.

Before each push_back the program prints the vector's size and capacity.
The first push_back copies `s` into a new buffer of one. The second finds it
full: it copies `s` into a buffer of two, and the one string already held.
The third copies three strings into a buffer of four, the fourth finds room
and copies one, and the fifth copies five into a buffer of eight: twelve copy
constructions for five strings. With `reserve(5)` first, each push_back
copies only the string it is given: five in all.

The capacities follow the standard library's growth policy. libstdc++ and
libc++, the libraries this transcript is checked with, grow a full vector to
twice its size (to one, from empty); a library that grows by another factor
reallocates at other sizes and copies another number of times (one that
grows by half again copies fifteen).

  $ vector_growth | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed '/^== MovableString/,$d'
  == String
  构造函数
  -- push_back: size 0, capacity 0
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 1, capacity 1
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 2, capacity 2
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 3, capacity 4
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 4, capacity 4
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- reserve(5)
  -- push_back: size 0, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 1, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 2, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 3, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 4, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行

The MovableString half pushes the same five copies of `s` into a vector with
no room reserved. MovableString's move constructor is noexcept, so at each
reallocation the vector moves the strings it holds instead of copying them:
five copies, one per push_back (10 operator[]const执行, two characters each),
and 1 + 2 + 4 = 7 moves, each moved-from string ending (析构函数): with
libstdc++ right after its move, with libc++ once all have moved, as the old
buffer is released. At the end of the function the five strings in the
vector and `s` end too: 7 + 6 = 13 ends in all.

In what order a vector moves its strings, and ends them, is its library's own
(libstdc++ of GCC 12 goes from the first to the last, libc++ of LLVM 14 from
the last to the first, the two this lesson is checked with), so here the
lines are counted, the numbers left out, rather than shown in order.

  $ vector_growth | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed -n '/^== MovableString/,$p' | sed 's/ #.*//' | sort | uniq -c
        1 == MovableString
       10 operator[]const执行
        5 复制构造函数执行...
        1 构造函数
       13 析构函数
        7 移动构造函数执行...

Its timeline, drawn by counted-string-timeline: a statement's String lines
counted right after it. The MovableString part's timeline is each standard
library's own, as a vector moves and ends its strings in its own order, so
only the String part is drawn here; the docs show both libraries' pictures
of the whole run (docs/timeline.md).

  $ vector_growth | sed '/^== MovableString/,$d' | counted-string-timeline --text
        > == String
        String: t1
        -- push_back: size 0, capacity 0
        String: c1 r2
        -- push_back: size 1, capacity 1
        String: c2 r4
        -- push_back: size 2, capacity 2
        String: c3 r6
        -- push_back: size 3, capacity 4
        String: c1 r2
        -- push_back: size 4, capacity 4
        String: c5 r10
        -- reserve(5)
        -- push_back: size 0, capacity 5
        String: c1 r2
        -- push_back: size 1, capacity 5
        String: c1 r2
        -- push_back: size 2, capacity 5
        String: c1 r2
        -- push_back: size 3, capacity 5
        String: c1 r2
        -- push_back: size 4, capacity 5
        String: c1 r2
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
