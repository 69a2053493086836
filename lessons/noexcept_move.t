MayThrow and NoThrow each hold a MovableString and write their own move
constructor, which moves that string. They differ in one word: NoThrow's is
declared noexcept, MayThrow's is not, so as far as the language knows it may
throw. Each gets the same two pushes into an empty std::vector.

The first `emplace_back` builds its element in a new buffer of one
(构造函数). The second finds that buffer full: the vector
builds the new element in a buffer of two, brings the old element across,
and ends the one left behind (析构函数). It brings it across
with std::move_if_noexcept. Were a move to throw half-way through a growth,
some elements would already have left the old buffer, and the vector could
not be put back as it was; a copy leaves the old element whole. So the
vector moves its elements when their move constructor cannot throw, and
copies them otherwise, if they have a copy constructor: a type that can only
be moved is moved even by a move that may throw, and if that move throws,
what the vector then holds is unspecified.

MayThrow's move may throw, so the vector copies #1, character by character
(复制构造函数执行... #3 ← #1), though that move would never have thrown.
NoThrow's is noexcept, so the vector moves #4: one line
(移动构造函数执行... #6 ← #4), and no character copied. A move constructor
left to the compiler is noexcept when its members' are, as MovableString's
is (the program checks that with a static_assert on a class that holds one);
a move constructor you write yourself needs the noexcept written out. The
table of the special members (counted-string-members, docs/members.md)
marks each: both move constructors are user-provided and usable,
MayThrow's "may throw", NoThrow's "noexcept".

When each vector ends, its two elements end with it, in an order that is the
standard library's to choose (the lifetimes lesson); the lines marked (re)
allow either.

  $ noexcept_move | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- std::vector<MayThrow> v;
  -- v.emplace_back("ab"); capacity 0
  构造函数 #1
  -- v.emplace_back("cd"); capacity 1
  构造函数 #2
  复制构造函数执行... #3 ← #1
  operator[]const执行 #1
  operator[]const执行 #1
  析构函数 #1
  -- v ends
  析构函数 #(3|2) (re)
  析构函数 #(2|3) (re)
  -- std::vector<NoThrow> v;
  -- v.emplace_back("ab"); capacity 0
  构造函数 #4
  -- v.emplace_back("cd"); capacity 1
  构造函数 #5
  移动构造函数执行... #6 ← #4
  析构函数 #4
  -- v ends
  析构函数 #(6|5) (re)
  析构函数 #(5|6) (re)

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move. The lines marked (re) allow either library's order, as above.

  $ noexcept_move | counted-string-timeline --text
      #1  #2  #3
                    -- std::vector<MayThrow> v;
                    -- v.emplace_back("ab"); capacity 0
       t
       │            -- v.emplace_back("cd"); capacity 1
       │   t
       ●──────▶c    2
       x   │   │
           │   │    -- v ends
  (         │   x|         x   │) (re)
  (         x|             x) (re)
                    -- std::vector<NoThrow> v;
                    -- v.emplace_back("ab"); capacity 0
      #4
       t
       │            -- v.emplace_back("cd"); capacity 1
       │  #5
       │   t
       │   │  #6
       ●──────▶m    move
       x   │   │
           │   │    -- v ends
  (         │   x|         x   │) (re)
  (         x|             x) (re)
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
