Playlist holds a title, a MovableString, and its songs, a
std::vector<MovableString>, and declares none of the five operations of the
rule of five, as the rule of zero says a class whose members manage themselves
should: the compiler's copy and move it member by member, and its destructor
ends each member. `a` is built with the title "mix" (#1) and two songs, each
built in place in room reserved first (#2, #3).

`Playlist b = a;` copies each member with the member's own copy constructor:
the title (#4 ← #1, three characters), then the vector, which copies each
song into a buffer of its own (#5 ← #2, #6 ← #3). Every string of `b` is a
deep copy; the compiler's copy constructor is right because each member's
is.

`Playlist c = std::move(a);` moves each member: the title with
MovableString's move constructor (#7 ← #1), and the vector with its own,
which takes a's buffer whole, so no song is moved or copied: the songs of
`c` are still #2 and #3.

At the end of the block `c`, `b` and `a` end, the last built first, each
ending its members in the reverse of their order, songs before title: c's
songs (#2, #3) and title (#7), b's songs (#5, #6) and title (#4), and a's
title (#1), empty since the move. `a` ends no song: its songs went to `c`
with the buffer. In what order a vector ends its songs is the standard
library's to choose (libstdc++ of GCC 12 from the first to the last, libc++
of LLVM 14 from the last to the first, the two this lesson is checked with);
the lines marked (re) allow either.

Owner holds a std::unique_ptr<MovableString> and declares none of the five
either. unique_ptr's copy constructor is deleted, so Owner's implicit one is
deleted too: copy constructible is false. Its move constructor moves the
pointer, and `Owner e = std::move(d);` writes no line: no string is copied
or moved, only the pointer to #8. The string ends once, when `e` ends; `d`,
left with a null pointer, ends nothing. In the words of the table of the
special members (counted-string-members, docs/members.md), each of
Playlist's six is implicit and usable, and Owner's copies are
implicitly-deleted: "member `text` (line 35), of type
`std::unique_ptr<counted::MovableString>`, cannot be copied".

  $ rule_of_zero | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 #1
  构造函数 #2
  构造函数 #3
  -- Playlist b = a;
  复制构造函数执行... #4 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  operator[]const执行 #1
  复制构造函数执行... #5 ← #2
  operator[]const执行 #2
  复制构造函数执行... #6 ← #3
  operator[]const执行 #3
  b holds mix: x y
  -- Playlist c = std::move(a);
  移动构造函数执行... #7 ← #1
  c holds mix: x y
  -- the end of c, b and a
  析构函数 #(2|3) (re)
  析构函数 #(3|2) (re)
  析构函数 #7
  析构函数 #(5|6) (re)
  析构函数 #(6|5) (re)
  析构函数 #4
  析构函数 #1
  -- struct Owner { std::unique_ptr<MovableString> text; };
  copy constructible false, move constructible true
  构造函数 #8
  -- Owner e = std::move(d);
  e holds u
  -- the end of e and d
  析构函数 #8

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move. The lines marked (re) allow either library's order, as above.

  $ rule_of_zero | counted-string-timeline --text
      #1  #2  #3  #4  #5  #6  #7
       t
       │   t
       │   │   t
       │   │   │                    -- Playlist b = a;
       ●──────────▶c                3
       │   ●──────────▶c            1
       │   │   ●──────────▶c        1
       │   │   │   │   │   │        > b holds mix: x y
       │   │   │   │   │   │        -- Playlist c = std::move(a);
       ●──────────────────────▶m    move
       │   │   │   │   │   │   │    > c holds mix: x y
       │   │   │   │   │   │   │    -- the end of c, b and a
  (     │   x   │   │   │   │   │|     │   │   x   │   │   │   │) (re)
  (     │       x   │   │   │   │|     │   x       │   │   │   │) (re)
       │           │   │   │   x
  (     │           │   x   │|     │           │   │   x) (re)
  (     │           │       x|     │           │   x) (re)
       │           x
       x
                                    -- struct Owner { std::unique_ptr<MovableString> text; };
                                    > copy constructible false, move constructible true
      #8
       t
       │                            -- Owner e = std::move(d);
       │                            > e holds u
       │                            -- the end of e and d
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
