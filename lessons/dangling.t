A reference is another name for an object that lives elsewhere; it does not
keep that object alive. Each of the three forms here binds a reference to a
temporary string, or to one inside a temporary, and the string ends, with
its line (析构函数), before the reference is used: each use
follows a `-- read` line, and each of those lines comes after the end of the
string it reads. g++ 12 and clang 14 build the program with every warning
this project turns on, as errors, and say nothing. (g++ does look for
pointers to objects that have ended, with -Wdangling-pointer, part of -Wall,
but only when it optimises: built with -O1 or more, g++ 12 warns about all
three uses. This lesson is built without optimisation, so that valgrind's
reports name its lines. g++ 13 adds -Wdangling-reference to -Wall, made for
forms like the first; where the compiler has it, this lesson is built with
it off. cppcheck (2.10), which this project runs over its code,
finds the second and the third, not the first; the program silences it
there, with a comment that says why. A warning helps when it comes; its
absence proves nothing.)

`name` is built first (#1) and lives to the end of main.

`longer(name, MovableString("anna"))` returns a reference to whichever of
its two parameters holds the longer text: here the temporary, #2. A
temporary lives until the end of the full expression that made it, so #2
ends as the declaration of `kept` completes, and from then on `kept` refers
to a string that is gone. Binding a temporary straight to a const reference
keeps it alive, as the lifetimes lesson shows; a reference that a function
returns keeps nothing alive. The two-argument std::min and std::max return
one of their reference parameters in just the same way.

`Caption` keeps a reference to the string that its constructor is given.
Given a temporary, #3, it keeps a reference to a string that ends as the
declaration of `caption` completes.

`makeTeam()` returns a Team by value, a temporary, and `getNames()` returns
a reference to the names inside it. A range-for binds its range to a
reference, as `auto&& range = makeTeam().getNames();` would, and that is a
reference returned by a function again: the Team ends there, and its names
with it (#5 and #4, the last built first), before the loop's body first
runs. Had the loop ranged over a member of the temporary itself, as
`makeTeam().names` would be if `names` were public, the reference would keep
the whole Team alive to the end of the loop. Since C++23 the temporaries of
a range-for's range expression live until the loop ends, and this form is
safe too; this program is C++17 or C++20, where it is not.

Each use reads the first character of a string that has ended. The reference
still leads to where the string was, and the pointer found there still names
the buffer that its destructor released, so each read is of a released
block: undefined behaviour, which a program may survive or not. So this
program runs only under valgrind, which reports each such read as an invalid
read, with three stacks: where it happened, in main at the read; where the
block was released, in main at the statement that made the temporary (for
the names, in Team's destructor, which the compiler wrote and placed on the
line of `class Team`, called from main at the loop); and where it was
allocated, in the same statement (for the names, through makeTeam and Team's
constructor). valgrind holds released blocks back from reuse and leaves
their bytes as they were, so each read still finds the old character, and
the program prints it as if nothing were wrong: a dangling reference often
seems to work. The loop reads both names, but valgrind shows the error once:
the second read, the same error at the same line, is counted and not shown
again. The program goes on to its end and exits with status 0.

sed hides what is not the same from run to run or from build to build, as in
the shallow_copy lesson: the process id at the start of valgrind's lines,
the addresses, the folders before file names, which differ between
compilers, and the space after the prefix that makes up the last line of
each report. It also drops the stack frames outside this lesson's file,
those of the library, of the standard library and of valgrind's own
allocator: they differ between an optimised and an unoptimised library, a
static and a shared one, and between standard libraries. What is left of
each stack is this program's part.

  $ valgrind --quiet --trace-children=yes dangling > dangling.out 2>&1
  $ iconv -f "$TRACE_ENCODING" -t UTF-8 < dangling.out |
  > sed -E -e 's/^==[0-9]+==/==pid==/' -e 's/ $//' -e 's/0x[0-9a-fA-F]+/0x.../g' -e 's|\([^()]*/|(|' \
  >   -e '/^==pid==    (at|by) /{/\(dangling\.cpp:/!d}'
  构造函数 #1
  -- const MovableString& kept = longer(name, MovableString("anna"));
  构造函数 #2
  析构函数 #2
  -- read kept
  ==pid== Invalid read of size 1
  ==pid==    at 0x...: main (dangling.cpp:60)
  ==pid==  Address 0x... is 0 bytes inside a block of size 5 free'd
  ==pid==    by 0x...: main (dangling.cpp:58)
  ==pid==  Block was alloc'd at
  ==pid==    by 0x...: main (dangling.cpp:58)
  ==pid==
  kept begins with a
  -- const Caption caption(MovableString("hi"));
  构造函数 #3
  析构函数 #3
  -- read caption.text()
  ==pid== Invalid read of size 1
  ==pid==    at 0x...: main (dangling.cpp:67)
  ==pid==  Address 0x... is 0 bytes inside a block of size 3 free'd
  ==pid==    by 0x...: main (dangling.cpp:64)
  ==pid==  Block was alloc'd at
  ==pid==    by 0x...: main (dangling.cpp:64)
  ==pid==
  caption.text() begins with h
  -- for (const MovableString& member : makeTeam().getNames())
  构造函数 #4
  构造函数 #5
  析构函数 #5
  析构函数 #4
  -- read member
  ==pid== Invalid read of size 1
  ==pid==    at 0x...: main (dangling.cpp:74)
  ==pid==  Address 0x... is 0 bytes inside a block of size 4 free'd
  ==pid==    by 0x...: (anonymous namespace)::Team::~Team() (dangling.cpp:37)
  ==pid==    by 0x...: main (dangling.cpp:71)
  ==pid==  Block was alloc'd at
  ==pid==    by 0x...: (anonymous namespace)::Team::Team(char const*, char const*) (dangling.cpp:40)
  ==pid==    by 0x...: (anonymous namespace)::makeTeam() (dangling.cpp:47)
  ==pid==    by 0x...: main (dangling.cpp:71)
  ==pid==
  member begins with a
  -- read member
  member begins with b
  -- end of main
  析构函数 #1

Its timeline, drawn by counted-string-timeline from the same run without
valgrind's lines: a column for each string, from the line that builds it to
the line that ends it, a mark for each operation on it, and an arrow for
each copy, with the characters it read, and for each move.

  $ grep -v '^==' dangling.out | counted-string-timeline --text
      #1  #2
       t
       │            -- const MovableString& kept = longer(name, MovableString("anna"));
       │   t
       │   x
       │            -- read kept
       │            > kept begins with a
       │            -- const Caption caption(MovableString("hi"));
       │  #3
       │   t
       │   x
       │            -- read caption.text()
       │            > caption.text() begins with h
       │            -- for (const MovableString& member : makeTeam().getNames())
       │  #4
       │   t
       │   │  #5
       │   │   t
       │   │   x
       │   x
       │            -- read member
       │            > member begins with a
       │            -- read member
       │            > member begins with b
       │            -- end of main
       x
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read
