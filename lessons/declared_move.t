The program prints what it learns from the standard type traits
(std::is_copy_constructible_v and its kin) as true or false, and initialises
objects from std::move of others, to show what runs.

`Implicit` holds a MovableString and declares none of the five, so the
compiler declares all four copy and move operations, and each can be used:
all four traits are true. Declaring a move operation, even as `= default`,
changes that. `MoveDeclared` declares only its move constructor: its
implicit copy constructor and copy assignment are then deleted, so it cannot
be copied, and a declared move constructor also stops the compiler from
declaring a move assignment, so it cannot be assigned at all: an rvalue
would find the deleted copy assignment. A class that declares a move wants
its copies declared too, as Tagged, below, declares them.

`Tagged<Extra>` holds a name and one more member, of the type it is given,
and asks for its copy and move constructors with `= default`, the
compiler's, member by member. With an `int` beside the name, its move
constructor moves the name (移动构造函数执行... #2 ← #1).

`CopyOnly` deletes its move constructor and keeps its copy constructor. A
deleted function still takes part in overload resolution: for an rvalue the
move constructor is the better match and is chosen, and deleted, so a
CopyOnly cannot be initialised from std::move of another (move
constructible: false). So Tagged<CopyOnly>'s defaulted move constructor,
which would move `extra`, cannot be made, and is defined as deleted. A
defaulted move that is deleted is the exception: overload resolution leaves
it out, as if it were not declared, and for an rvalue finds the copy
constructor, whose `const Tagged&` binds an rvalue too. So Tagged<CopyOnly>
is move constructible, by copying: `Tagged<CopyOnly> d(std::move(c));`
compiles and copies the name, character by character (复制构造函数执行...
#4 ← #3), and `c` still holds "cd". (In a class that is no template, clang
14 warns about an `= default` that is deleted, with
-Wdefaulted-function-deleted, which is on by default; g++ 12 does not, and
in a template, as here, neither does.)

The table of the special members (counted-string-members, docs/members.md)
says the same of each class in its words: MoveDeclared's copy constructor
and copy assignment are implicitly-deleted ("the move constructor declared
at line 25 deletes it") and its move assignment is not-declared ("the move
constructor declared at line 25 suppresses it"); Tagged<CopyOnly>'s move
constructor is implicitly-deleted but usable, since "a move falls back to the
copy constructor declared at line 44".

A `const` member gives a copy's lines by another road: the defaulted move
constructor is not deleted then, but it copies that member, since a const
string cannot be moved from (the value_categories lesson). At the end the
four strings end, the last built first.

  $ declared_move | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- which operations each has
  Implicit: copy constructible true, copy assignable true, move constructible true, move assignable true
  MoveDeclared: copy constructible false, copy assignable false, move constructible true, move assignable false
  构造函数 #1
  -- Tagged<int> b(std::move(a));
  移动构造函数执行... #2 ← #1
  b holds ab
  -- Tagged<CopyOnly>
  CopyOnly: move constructible false
  Tagged<CopyOnly>: move constructible true
  构造函数 #3
  -- Tagged<CopyOnly> d(std::move(c));
  复制构造函数执行... #4 ← #3
  operator[]const执行 #3
  operator[]const执行 #3
  d holds cd, c holds cd
  -- the end of d, c, b and a
  析构函数 #4
  析构函数 #3
  析构函数 #2
  析构函数 #1

Its timeline, drawn by counted-string-timeline: a column for each string, from
the line that builds it to the line that ends it, a mark for each operation
on it, and an arrow for each copy, with the characters it read, and for each
move.

  $ declared_move | counted-string-timeline --text
      #1  #2  #3  #4
                        -- which operations each has
                        > Implicit: copy constructible true, copy assignable true, move constructible…
                        > MoveDeclared: copy constructible false, copy assignable false, move constru…
       t
       │                -- Tagged<int> b(std::move(a));
       ●──▶m            move
       │   │            > b holds ab
       │   │            -- Tagged<CopyOnly>
       │   │            > CopyOnly: move constructible false
       │   │            > Tagged<CopyOnly>: move constructible true
       │   │   t
       │   │   │        -- Tagged<CopyOnly> d(std::move(c));
       │   │   ●──▶c    2
       │   │   │   │    > d holds cd, c holds cd
       │   │   │   │    -- the end of d, c, b and a
       │   │   │   x
       │   │   x
       │   x
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
