Initialising a string from another and assigning one to another both copy
the characters, but they are not the same work. The program takes the same
steps with String, then with MovableString.

`a` is built from "hi" (构造函数). `Text b(a);` and
`Text c = a;` are both copy constructions: 复制构造函数执行... ("copy
constructor executing"), then one operator[]const执行 for each of the two
characters read from `a`. Where the source is of the string's own type, as
here, the two forms do the same. From a source of another type they differ:
direct initialisation, `Text e("hi")`, chooses among all the constructors,
while copy initialisation, `Text e = "hi";`, converts the source implicitly,
so it cannot use an explicit constructor (the text constructor is one, and
that line would not compile) and may use a conversion function of the
source's type instead.

`Text d; d = a;` first builds `d` empty, with 默认构造函数 ("default
constructor") and a one-byte buffer of its own; the assignment,
operator=执行..., then copies the same two characters into a new buffer and
releases that first one. Prefer initialising: it makes one buffer, where
default construction and assignment make two.

`d = Text("yo");` assigns a temporary. String has no move assignment, so its
copy assignment runs and copies the temporary's characters into a new
buffer; the temporary then ends, silently. MovableString's move assignment
takes the temporary's buffer (operator=移动执行... #4 ← #5, no character
copied), and the temporary, moved from, ends at the end of the statement
(析构函数 #5).

  $ initialise_or_assign | iconv -f "$TRACE_ENCODING" -t UTF-8
  == String
  构造函数
  -- Text b(a);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- Text c = a;
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- Text d; d = a;
  默认构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  -- d = Text("yo");
  构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  -- the end of d, c, b and a
  == MovableString
  构造函数 #1
  -- Text b(a);
  复制构造函数执行... #2 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- Text c = a;
  复制构造函数执行... #3 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- Text d; d = a;
  默认构造函数 #4
  operator=执行... #4 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  -- d = Text("yo");
  构造函数 #5
  operator=移动执行... #4 ← #5
  析构函数 #5
  -- the end of d, c, b and a
  析构函数 #4
  析构函数 #3
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ initialise_or_assign | counted-string-timeline --text
      #1  #2  #3  #4  #5
                            > == String
                            String: t1
                            -- Text b(a);
                            String: c1 r2
                            -- Text c = a;
                            String: c1 r2
                            -- Text d; d = a;
                            String: o1 =1 r2
                            -- d = Text("yo");
                            String: t1 =1 r2
                            -- the end of d, c, b and a
                            > == MovableString
       t
       │                    -- Text b(a);
       ●──▶c                2
       │   │                -- Text c = a;
       ●──────▶c            2
       │   │   │            -- Text d; d = a;
       │   │   │   o
       ●──────────▶=        2
       │   │   │   │        -- d = Text("yo");
       │   │   │   │   t
       │   │   │   M◀──●    move
       │   │   │   │   x
       │   │   │   │        -- the end of d, c, b and a
       │   │   │   x
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
