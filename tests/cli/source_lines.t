With COUNTED_STRING_SOURCE_LINES=1 in its environment, every trace line ends
in the line of the program's own code that caused it: here a program that
does one operation of each kind at a line of its own
(source_lines/cases.cpp), built with debug information. A construction, a
copy with its reads, a move, both assignments, a swap and both index
operators name their own lines; a string that ends at the end of its scope
names that line, as a temporary names the line where it dies. A vector's
copies, moves and ends name the line that made it grow, and the line where
it ends. A copy that a class's implicit copy constructor makes, and an end
in its implicit destructor, name the class's definition, the line of the
implicit function, as the debug information has it. A line that another
thread writes names that thread's line, and an assignment that is a
function's last call names its line in that function.

  $ cd "$SOURCE_DIR"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O0 | iconv -f "$TRACE_ENCODING" -t UTF-8 > "$OLDPWD/O0"
  $ cat "$OLDPWD/O0"
  构造函数 #1 @ tests/cli/source_lines/cases.cpp:25
  复制构造函数执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:26
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:26
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:26
  移动构造函数执行... #3 ← #2 @ tests/cli/source_lines/cases.cpp:27
  operator=执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:28
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:28
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:28
  operator=移动执行... #3 ← #2 @ tests/cli/source_lines/cases.cpp:29
  swap执行 #1 #3 @ tests/cli/source_lines/cases.cpp:30
  operator[]执行 #1 @ tests/cli/source_lines/cases.cpp:31
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:32
  构造函数 #4 @ tests/cli/source_lines/cases.cpp:33
  析构函数 #4 @ tests/cli/source_lines/cases.cpp:33
  构造函数 #5 @ tests/cli/source_lines/cases.cpp:34
  operator=移动执行... #2 ← #5 @ tests/cli/source_lines/cases.cpp:34
  析构函数 #5 @ tests/cli/source_lines/cases.cpp:34
  复制构造函数执行... #6 ← #1 @ tests/cli/source_lines/cases.cpp:37
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:37
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:37
  构造函数 #7 @ tests/cli/source_lines/cases.cpp:38
  移动构造函数执行... #8 ← #6 @ tests/cli/source_lines/cases.cpp:38
  析构函数 #6 @ tests/cli/source_lines/cases.cpp:38
  构造函数 #9 @ tests/cli/source_lines/cases.cpp:39
  复制构造函数执行... #10 ← #9 @ tests/cli/source_lines/cases.cpp:14
  operator[]const执行 #9 @ tests/cli/source_lines/cases.cpp:14
  构造函数 #11 @ tests/cli/source_lines/cases.cpp:41
  析构函数 #11 @ tests/cli/source_lines/cases.cpp:41
  构造函数 @ tests/cli/source_lines/cases.cpp:42
  复制构造函数执行... @ tests/cli/source_lines/cases.cpp:43
  operator[]const执行 @ tests/cli/source_lines/cases.cpp:43
  operator=执行... @ tests/cli/source_lines/cases.cpp:44
  operator[]const执行 @ tests/cli/source_lines/cases.cpp:44
  operator=执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:21
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:21
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:21
  析构函数 #10 @ tests/cli/source_lines/cases.cpp:14
  析构函数 #9 @ tests/cli/source_lines/cases.cpp:14
  析构函数 #(8|7) @ tests/cli/source_lines/cases.cpp:46 (re)
  析构函数 #(7|8) @ tests/cli/source_lines/cases.cpp:46 (re)
  析构函数 #3 @ tests/cli/source_lines/cases.cpp:46
  析构函数 #2 @ tests/cli/source_lines/cases.cpp:46
  析构函数 #1 @ tests/cli/source_lines/cases.cpp:46
  done

The vector's two elements end in the order of its standard library, but
both end:

  $ grep -oE '析构函数 #[78] ' "$OLDPWD/O0" | sort -u | wc -l
  2

Built optimised (-O2, with -fno-optimize-sibling-calls, which keeps the
caller of a function's last call on the stack), it names the same lines; without
the variable it writes the same lines without them, byte for byte.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O2 | iconv -f "$TRACE_ENCODING" -t UTF-8 | cmp - "$OLDPWD/O0"
  $ counted-string-source-lines-O2 > "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O0 | sed 's/ @ [^ ]*$//' | cmp - "$OLDPWD/plain"

Where the program has no debug information for its own lines, no line is
named, never a wrong one (neither the C library's nor the standard
library's, whose frames lie above and below the program's): here the same
program built without it. A value of the variable other than 1 names none,
and says so.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-nodebug | cmp - "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=yes counted-string-source-lines-O0 | cmp - "$OLDPWD/plain"
  counted-string: COUNTED_STRING_SOURCE_LINES is 'yes'; set it to 1 for source lines
