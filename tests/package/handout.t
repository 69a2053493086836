A teacher makes the folder of an exercise to hand out, from a build folder
or from the installed package, and a student checks the work in it with the
command its task gives, under whatever name the folder now has. The folder
holds the task, the starting program, the target and the build that checks
them, and nothing of the model solution.

  $ cmake -D EXERCISE=reserve -D OUT=from-build -P "$BUILD_DIR/exercises/handouts.cmake"
  -- Made */from-build/reserve (glob)
  $ ls from-build/reserve
  CMakeLists.txt
  CMakePresets.json
  README.md
  reserve.cpp
  reserve.t
  $ mv from-build/reserve my-reserve
  $ cd my-reserve

Its README holds the task, then the command that checks it, which is what
the student runs here, all of its block, and what the lines say:

  $ grep -c '^# Exercise: Reserve$\|^## Check your work$\|^## What the lines say$' README.md
  3
  $ grep -n '@[A-Za-z_]*@' README.md
  [1]

It is in the build's language: from a build with English lines, its README
and its target hold English alone (but its glossary, which pairs the lines
with the Chinese ones), and no advice for GBK lines.

  $ sed '/^## What the lines say$/,$d' README.md > task
  $ if [ "$TRACE_ENCODING" = ASCII ] && LC_ALL=C grep -q '[^ -~]' task reserve.t; then echo "not English alone"; fi
  $ if [ "$TRACE_ENCODING" = ASCII ] && grep -q 'GBK\|iconv' README.md; then echo "advice for GBK"; fi
  $ check=$(sed -n '/^```sh$/,/^```$/p' README.md | sed '1d;$d')
  $ echo "$check"
  cmake --workflow --preset check

Where this build has counted-string-members (on this transcript's PATH),
the README of an exercise whose starting program defines a class shows the
table of its classes, the tool's own, and the command that shows those of
the student's program, which runs as it says: here rule_of_five's. Where
the starting program has no class, as reserve's, and in every handout of a
build without the tool, the README says nothing of it.

  $ grep -c counted-string-members README.md
  0
  [1]
  $ cmake -D EXERCISE=rule_of_five -D OUT=../from-build -P "$BUILD_DIR/exercises/handouts.cmake" > /dev/null
  $ cd ../from-build/rule_of_five
  $ sed -n '/^```text$/,/^```$/p' README.md | sed '1d;$d' > ../table
  $ if command -v counted-string-members > /dev/null; then counted-string-members rule_of_five.cpp | cmp -s - ../table && grep -q '^`counted-string-members rule_of_five.cpp` in this folder' README.md || echo "no table of its class"; elif grep -q counted-string-members README.md; then echo "a table without counted-string-members"; fi
  $ cd ../../my-reserve

Before the work is done, the check fails, and the lines that count each
operation show what runs too often: here, in `reserve`, the twelve copy
constructions of a growing vector, where the target has five, each with 2
characters read. The folder builds with the build folder it came from,
which CMAKE_PREFIX_PATH names.

  $ CMAKE_PREFIX_PATH="$BUILD_DIR" sh -c "$check" > check.log 2>&1
  [8]
  $ grep -o '^[-+]  *[0-9][0-9]*' check.log | sort
  +       12
  +       24
  -        5
  -       10

With the work done (here, the model solution), the same command passes.

  $ cp "$SOURCE_DIR/exercises/solutions/reserve.cpp" reserve.cpp
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" sh -c "$check" > check.log 2>&1
  $ grep 'tests passed' check.log
  100% tests passed, 0 tests failed out of 1

A program that crashes half-way still shows what it wrote before, as the
check builds it with its standard output unbuffered, and the check names
how it ended, in words: here the model solution, stopped by abort() after
its third copy and a byte that no encoding reads (as a use of freed memory
may write), shows three copies and six characters read before the signal,
and no exit status, no line escaped in cram's way.

  $ sed -i -e 's/^#include <vector>$/&\n#include <cstdlib>/' -e 's/^    greetings.push_back(greeting);$/&\n    if (i == 2) {\n      std::cout << "\\xff\\n";\n      std::abort();\n    }/' reserve.cpp
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" sh -c "$check" > check.log 2>&1
  [8]
  $ grep -o 'crash: reserve stopped with Aborted (SIGABRT)\.' check.log
  crash: reserve stopped with Aborted (SIGABRT).
  $ grep -cxF '    复制构造函数执行...' check.log
  3
  $ grep -cxF '    operator[]const执行' check.log
  6
  $ grep -c '\[134\]\|(esc)' check.log
  0
  [1]
  $ cd ..

A handout checks with a library whose lines are in its target's language,
and names the mismatch where they are not (here, the handout made to say
the other language):

  $ sed -i -e '/^set(counted_string_exercise_language/!b' -e 's/Chinese/X/;s/English/Chinese/;s/X/English/' my-reserve/CMakeLists.txt
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" cmake -S my-reserve -B other 2>&1 | grep -o 'holds trace lines in [A-Za-z]*, but'
  holds trace lines in *, but (glob)
  [1]

A folder names its program after its one target, and an exercise that is
not there is no handout:

  $ cp my-reserve/reserve.t my-reserve/second.t
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" cmake -S my-reserve -B second 2>&1 | grep -o 'holds 2\.'
  holds 2.
  [1]
  $ cmake -D EXERCISE=nowhere -P "$BUILD_DIR/exercises/handouts.cmake" 2>&1 | grep -o 'No exercise nowhere'
  No exercise nowhere
  [1]

The copy of handouts.cmake in the sources has no build beside it, and says
which to use:

  $ cmake -D EXERCISE=reserve -P "$SOURCE_DIR/exercises/handouts.cmake" 2>&1 | grep -o 'with the copy of handouts.cmake in a build folder'
  with the copy of handouts.cmake in a build folder
  [1]

The installed package makes the same folders: one for each exercise unless
EXERCISE names one. Against the installed library the check fails and passes
in the same way.

  $ cmake -D OUT=installed -P "$DATA_DIR/counted_string/exercises/handouts.cmake" > made.log
  $ ls installed > made
  $ (cd "$SOURCE_DIR/exercises" && ls -d */*.t) | sed 's|/.*||' | diff - made
  $ cmp installed/rule_of_five/README.md from-build/rule_of_five/README.md
  $ mv installed/reserve their-reserve
  $ cd their-reserve
  $ CMAKE_PREFIX_PATH="$PREFIX" sh -c "$check" > check.log 2>&1
  [8]
  $ grep -c '^+  *12 ' check.log
  1
  $ cp "$SOURCE_DIR/exercises/solutions/reserve.cpp" reserve.cpp
  $ CMAKE_PREFIX_PATH="$PREFIX" sh -c "$check" > check.log 2>&1
  $ grep 'tests passed' check.log
  100% tests passed, 0 tests failed out of 1
