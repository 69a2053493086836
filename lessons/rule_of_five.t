MovableString declares all five operations of the rule of five: the copy
constructor and copy assignment that String has too, a move constructor, a
move assignment, and a destructor that writes a line. Which one runs depends
on where the new value comes from. Each line names its string (#1 is the
first built, #2 the next) and, for a copy or a move, the string it came from.

`a` is built from "hi" (构造函数 #1). `MovableString b(a);` initialises from
an lvalue, a string that goes on being used, so it must copy: the copy
constructor (复制构造函数执行... #2 ← #1), then one read of `a` per character.

`MovableString c(std::move(b));` initialises from an rvalue: std::move copies
nothing, it only lets the move constructor take `b`'s buffer
(移动构造函数执行... #3 ← #2), one line however long the text. `b` is left a
valid, empty string: its text is "" and its length 0.

`c = a;` assigns from an lvalue: the copy assignment (operator=执行...) reads
both characters of `a` again, and releases the buffer that `c` took from `b`.

`b = MovableString("new");` assigns from a temporary: the temporary is built
(#4), the move assignment (operator=移动执行... #2 ← #4) hands its buffer to
`b`, and the temporary, now empty, ends at the end of the statement
(析构函数 #4). The moved-from `b` is in use again and holds
"new".

`Tagged`, a class of the lesson's own with a MovableString member, declares
the five as `= default` and writes no `noexcept`. Its defaulted moves are
`noexcept` all the same, because its member's are, which is what a vector
asks of them before it moves them: the trait says so, and builds no string.

In the words of the table of the special members (counted-string-members,
docs/members.md), each of Tagged's five is defaulted, its two moves noexcept,
and its default constructor not-declared: "the constructor declared at line
25 suppresses it".

At the end of `main` the three locals end, last built first: `c`, `b`, `a`.

  $ rule_of_five | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 #1
  -- MovableString b(a);
  复制构造函数执行... #2 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- MovableString c(std::move(b));
  移动构造函数执行... #3 ← #2
  b holds "", length 0
  -- c = a;
  operator=执行... #3 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- b = MovableString("new");
  构造函数 #4
  operator=移动执行... #2 ← #4
  析构函数 #4
  b holds new
  is_nothrow_move_constructible_v<Tagged>: true
  -- end of main
  析构函数 #3
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ rule_of_five | counted-string-timeline --text
      #1  #2  #3  #4
       t
       │                -- MovableString b(a);
       ●──▶c            2
       │   │            -- MovableString c(std::move(b));
       │   ●──▶m        move
       │   │   │        > b holds "", length 0
       │   │   │        -- c = a;
       ●──────▶=        2
       │   │   │        -- b = MovableString("new");
       │   │   │   t
       │   M◀──────●    move
       │   │   │   x
       │   │   │        > b holds new
       │   │   │        > is_nothrow_move_constructible_v<Tagged>: true
       │   │   │        -- end of main
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
