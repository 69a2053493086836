Every MovableString writes a line when it ends (析构函数), and
every line names its string: #1 is the first built in the program, #2 the
next, and so on.

`first` and `second` are locals of one block. They end when the block
closes, in the reverse order of their construction: `second`, built last,
ends first. An object built later may depend on one built earlier, and so
it ends while that one still exists.

`MovableString("temporary")` is a temporary: it lives until the end of the
full expression that made it, the whole `std::cout << ... << '\n';`, so its
text can still be printed there, and it ends before the next statement runs.

A temporary bound to a const reference lives as long as the reference: `kept`
still holds its text in the next statement, and the string ends only when
`kept`'s scope closes.

`v` reserves room for three strings first, so that each `emplace_back`
builds its string in place and nothing moves. The strings end with the
vector, when its scope closes. The order among them is the standard
library's to choose: libstdc++ ends them first to last (#5, #6, #7), libc++
last to first (#7, #6, #5); the two lines marked (re) allow either.

  $ lifetimes | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- { MovableString first("1"); MovableString second("2"); }
  构造函数 #1
  构造函数 #2
  析构函数 #2
  析构函数 #1
  -- std::cout << MovableString("temporary").getText() << '\n';
  构造函数 #3
  temporary
  析构函数 #3
  -- the next statement
  -- const MovableString& kept = MovableString("kept");
  构造函数 #4
  -- the next statement: kept holds kept
  -- kept's scope closes
  析构函数 #4
  -- std::vector<MovableString> v; v.reserve(3); then x, y, z built in place
  构造函数 #5
  构造函数 #6
  构造函数 #7
  -- v's scope closes
  析构函数 #(5|7) (re)
  析构函数 #6
  析构函数 #(7|5) (re)

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move. The lines marked (re) allow either library's order, as above.

  $ lifetimes | counted-string-timeline --text
      #1  #2
                    -- { MovableString first("1"); MovableString second("2"); }
       t
       │   t
       │   x
       x
                    -- std::cout << MovableString("temporary").getText() << '\n';
      #3
       t
       │            > temporary
       x
                    -- the next statement
                    -- const MovableString& kept = MovableString("kept");
      #4
       t
       │            -- the next statement: kept holds kept
       │            -- kept's scope closes
       x
                    -- std::vector<MovableString> v; v.reserve(3); then x, y, z built in place
      #5
       t
       │  #6
       │   t
       │   │  #7
       │   │   t
       │   │   │    -- v's scope closes
  (     x   │   │|     │   │   x) (re)
  (         x   │|     │   x) (re)
  (             x|     x) (re)
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
