counted-string-profile reads a trace, a file or standard input, and counts,
for each line of the program's code that its trace names (a program run
with COUNTED_STRING_SOURCE_LINES=1), what ran there: builds (default and
text constructors), copies (copy constructors), characters read (the
read-only operator[]: a copy's characters among them), moves, copy and move
assignments (copy= and move=), swaps and ends. The line that read most
characters comes first, then the others in the order of their files and
lines. Here a trace written by hand, in the UTF-8 build's words:

  $ printf '%s\n' '构造函数 #1 @ main.cpp:4' '复制构造函数执行... #2 ← #1 @ main.cpp:5' \
  >   'operator[]const执行 #1 @ main.cpp:5' 'operator[]const执行 #1 @ main.cpp:5' \
  >   '复制构造函数执行... #3 ← #1 @ main.cpp:5' 'operator[]const执行 #1 @ main.cpp:5' \
  >   'operator[]const执行 #1 @ main.cpp:5' '移动构造函数执行... #4 ← #3 @ util.hpp:12' \
  >   'operator=移动执行... #2 ← #4 @ main.cpp:7' 'swap执行 #1 #2 @ main.cpp:8' \
  >   '构造函数 @ main.cpp:9' '析构函数 #4 @ main.cpp:10' '析构函数 #3 @ main.cpp:10' \
  >   '析构函数 #2 @ main.cpp:10' '析构函数 #1 @ main.cpp:10' > run.trace
  $ counted-string-profile run.trace
  builds copies reads moves copy= move= swaps ends  place
       0      2     4     0     0     0     0    0  main.cpp:5
       1      0     0     0     0     0     0    0  main.cpp:4
       0      0     0     0     0     1     0    0  main.cpp:7
       0      0     0     0     0     0     1    0  main.cpp:8
       1      0     0     0     0     0     0    0  main.cpp:9
       0      0     0     0     0     0     0    4  main.cpp:10
       0      0     0     1     0     0     0    0  util.hpp:12

With --source, the folder of the program's sources, each line's code
stands beside it, as written, its spaces at either end taken off; a folder
that holds none of the files the trace names says so.

  $ printf '%s\n' '#include "util.hpp"' 'int main() {' '  using counted::MovableString;' \
  >   '  const MovableString a("hi");' '  MovableString b(a), c(a);' '' '  b = relay(std::move(c));' \
  >   '  swap(a, b);' '  const counted::String s("x");' '}' > main.cpp
  $ counted-string-profile --source . < run.trace | head -n 3
  builds copies reads moves copy= move= swaps ends  place        code
       0      2     4     0     0     0     0    0  main.cpp:5   MovableString b(a), c(a);
       1      0     0     0     0     0     0    0  main.cpp:4   const MovableString a("hi");
  $ counted-string-profile --source nowhere run.trace | head -n 1
  counted-string-profile: --source nowhere holds none of the files the trace names (main.cpp, util.hpp), so no line's code is shown
  builds copies reads moves copy= move= swaps ends  place

For a spreadsheet or a script, --csv and --json print the same table, each
file as the trace names it:

  $ counted-string-profile --csv run.trace | head -n 3
  file,line,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends,members
  main.cpp,5,0,2,4,0,0,0,0,0,
  main.cpp,4,1,0,0,0,0,0,0,0,
  $ counted-string-profile --json run.trace | head -n 3
  {"lines": [
  {"file": "main.cpp", "line": 5, "builds": 0, "copies": 2, "reads": 4, "moves": 0, "copy_assignments": 0, "move_assignments": 0, "swaps": 0, "ends": 0},
  {"file": "main.cpp", "line": 4, "builds": 1, "copies": 0, "reads": 0, "moves": 0, "copy_assignments": 0, "move_assignments": 0, "swaps": 0, "ends": 0},

The JSON holds each name as the trace names it, a control character
escaped as JSON escapes it; a name that is no UTF-8, which no JSON string
can hold, is refused, and --csv writes its bytes as they are.

  $ printf '构造函数 #1 @ a\001"b".cpp:3\n' > odd.trace
  $ counted-string-profile --json odd.trace | $PYTHON -c 'import json, sys
  > print(ascii(json.load(sys.stdin)["lines"][0]["file"]))'
  'a\x01"b".cpp'
  $ printf '构造函数 #1 @ a\377.cpp:3\n' > bytes.trace
  $ counted-string-profile --json bytes.trace
  counted-string-profile: the trace names a file, a\xef\xbf\xbd.cpp, that is no UTF-8, which JSON cannot hold as it is: --csv writes its bytes as they are (esc)
  [1]
  $ counted-string-profile --csv bytes.trace | tail -n 1 | head -c 9 | od -An -c
     a 377   .   c   p   p   ,   3   ,

--diff BEFORE AFTER prints what changed at each line, after less before,
and only the lines that changed, in the same three forms: what a fix
saved. Here the second copy of line 5 is gone, and its string with it:

  $ sed -e '5,7d' -e '/析构函数 #3/d' -e 's/#4 ← #3/#4 ← #2/' run.trace > fixed.trace
  $ counted-string-profile --diff run.trace fixed.trace
  builds copies reads moves copy= move= swaps ends  place
       0     -1    -2     0     0     0     0    0  main.cpp:5
       0      0     0     0     0     0     0   -1  main.cpp:10
  $ counted-string-profile --diff run.trace fixed.trace --csv
  file,line,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends,members
  main.cpp,5,0,-1,-2,0,0,0,0,0,
  main.cpp,10,0,0,0,0,0,0,0,-1,
  $ counted-string-profile --diff run.trace run.trace
  counted-string-profile: nothing changed from one trace to the other
  builds copies reads moves copy= move= swaps ends  place

A trace that names no line of code (a program run without the variable)
is counted by statement, its lessons' `-- ` lines, and says so; a trace
line in the program's own output, after its own ` @ `, is read all the
same.

  $ printf '%s\n' '构造函数 #1' '-- b = a;' 'b @ 1: operator=执行... #1 ← #1' '-- end' '析构函数 #1' \
  >   | counted-string-profile
  counted-string-profile: the trace names no line of code, so this counts by statement, its `-- ` lines: run the program with COUNTED_STRING_SOURCE_LINES=1, built with -g, for a count by line
  builds copies reads moves copy= move= swaps ends  statement
       1      0     0     0     0     0     0    0  (before the first statement)
       0      0     0     0     1     0     0    0  -- b = a;
       0      0     0     0     0     0     0    1  -- end

An empty trace, one without a trace line, and a last line cut short:

  $ counted-string-profile < /dev/null
  counted-string-profile: the trace is empty
  [1]
  $ echo hello | counted-string-profile
  counted-string-profile: no trace line found: the input holds no line of String's or MovableString's
  builds copies reads moves copy= move= swaps ends  statement
  $ printf '构造函数 #1 @ a.cpp:1\n构造函数 #2 @ a.cpp:1' | counted-string-profile --csv
  counted-string-profile: its last line is cut short, without its line end, and is not counted
  file,line,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends,members
  a.cpp,1,1,0,0,0,0,0,0,0,

