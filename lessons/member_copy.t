The program runs the same steps on a Named that holds a String, then on one
that holds a MovableString.

`a` is a Named whose member is built from `Text("hi")`: one 构造函数, since
C++17 builds the member straight from that temporary, with no copy.

Named declares no copy or move operations: the compiler's copy and move it
member by member. `Named b = a;` therefore runs the member's copy
constructor for `b.name`, and that copy is deep: changing a character of
`b.name` (operator[]执行, the modifiable operator[]) leaves `a.name` as it
was. A class whose members manage themselves needs no copy operations of
its own: in the words of the table of the special members
(counted-string-members, docs/members.md), each of Named's six is implicit
and usable, for either member.

`Named c = std::move(b);` runs Named's implicit move constructor, which
moves each member. String has no move constructor, so moving `b.name`
copies it, with one line per character. MovableString has one, so the same
statement takes `b.name`'s buffer (移动构造函数执行... #3 ← #2) and copies
no character. The strings end at the end of the function, the last built
first; String's end silently.

  $ member_copy | iconv -f "$TRACE_ENCODING" -t UTF-8
  == String
  构造函数
  -- Named b = a;
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- b.name[0] = 'H';
  operator[]执行
  a holds hi, b holds Hi
  -- Named c = std::move(b);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  c holds Hi
  -- the end of c, b and a
  == MovableString
  构造函数 #1
  -- Named b = a;
  复制构造函数执行... #2 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- b.name[0] = 'H';
  operator[]执行 #2
  a holds hi, b holds Hi
  -- Named c = std::move(b);
  移动构造函数执行... #3 ← #2
  c holds Hi
  -- the end of c, b and a
  析构函数 #3
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ member_copy | counted-string-timeline --text
      #1  #2  #3
                    > == String
                    String: t1
                    -- Named b = a;
                    String: c1 r2
                    -- b.name[0] = 'H';
                    String: i1
                    > a holds hi, b holds Hi
                    -- Named c = std::move(b);
                    String: c1 r2
                    > c holds Hi
                    -- the end of c, b and a
                    > == MovableString
       t
       │            -- Named b = a;
       ●──▶c        2
       │   │        -- b.name[0] = 'H';
       │   i
       │   │        > a holds hi, b holds Hi
       │   │        -- Named c = std::move(b);
       │   ●──▶m    move
       │   │   │    > c holds Hi
       │   │   │    -- the end of c, b and a
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
