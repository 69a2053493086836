With COUNTED_STRING_SOURCE_LINES=1 in its environment, every trace line ends
in the line of the program's own code that caused it: here a program that
does one operation of each kind at a line of its own
(source_lines/cases.cpp), built with debug information. A construction, a
copy with its reads, a move, both assignments, a swap and both index
operators name their own lines; a string that ends at the end of its scope
names that line, as a temporary names the line where it dies. A vector's
copies, moves and ends name the line that made it grow, and the line where
it ends. A line that another thread writes names that thread's line, and an
assignment that is a function's last call names its line in that function.

Where that line is a special member of a class, a constructor, a
destructor or an assignment (the compiler's, a defaulted one or one of the
program's), the line names the member's line and then the statement that
called it, "from :N": the copy, the assignment and the end that the
compiler writes for Named (cases.cpp:24) from the statements at 100, 102
and the end of the scope at 120; Labelled's own constructor and its defaulted
copy and assignment; the defaulted copy and end with which a vector of
Copied grows (at 108); the copy of a lambda's closure (109, from 110); and
Key's move into an unordered set, and its ends.

Where a special member is called by another, the statement is the one that
called the outermost, and the member named the innermost: Inner's copy and
its end (130), which Outer's call, name the copy at 187 and the end of the
scope at 198; Circle's end (141), which its deleting destructor calls as
Shape's virtual destructor is called, names the delete at 190; Both's own
destructor (161), entered from its second base through a thunk, names the
delete at 193. A constructor inherited from the string (Text's, at 171) or
from Labelled (Relabelled's, which calls Labelled's at 33) names the
statement that calls it, at 195 and 197.

The frames that are none of the program's own are skipped, each rule on its
own case: std::hash<Key> is a function of std:: in the program's own file,
and is the standard library's all the same, so its read of the key names
the line that inserts it (113); and counted_probe::copyOf is a function of a
library's header that the build names as a system header
(/usr/include/counted-probe), so the copy it makes names the line that
called it (114).

  $ cd "$SOURCE_DIR"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O0 | iconv -f "$TRACE_ENCODING" -t UTF-8 > "$OLDPWD/O0"
  $ cat "$OLDPWD/O0"
  构造函数 #1 @ tests/cli/source_lines/cases.cpp:85
  复制构造函数执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:86
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:86
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:86
  移动构造函数执行... #3 ← #2 @ tests/cli/source_lines/cases.cpp:87
  operator=执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:88
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:88
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:88
  operator=移动执行... #3 ← #2 @ tests/cli/source_lines/cases.cpp:89
  swap执行 #1 #3 @ tests/cli/source_lines/cases.cpp:90
  operator[]执行 #1 @ tests/cli/source_lines/cases.cpp:91
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:92
  构造函数 #4 @ tests/cli/source_lines/cases.cpp:93
  析构函数 #4 @ tests/cli/source_lines/cases.cpp:93
  构造函数 #5 @ tests/cli/source_lines/cases.cpp:94
  operator=移动执行... #2 ← #5 @ tests/cli/source_lines/cases.cpp:94
  析构函数 #5 @ tests/cli/source_lines/cases.cpp:94
  复制构造函数执行... #6 ← #1 @ tests/cli/source_lines/cases.cpp:97
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:97
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:97
  构造函数 #7 @ tests/cli/source_lines/cases.cpp:98
  移动构造函数执行... #8 ← #6 @ tests/cli/source_lines/cases.cpp:98
  析构函数 #6 @ tests/cli/source_lines/cases.cpp:98
  构造函数 #9 @ tests/cli/source_lines/cases.cpp:99
  复制构造函数执行... #10 ← #9 @ tests/cli/source_lines/cases.cpp:24 from :100
  operator[]const执行 #9 @ tests/cli/source_lines/cases.cpp:24 from :100
  构造函数 #11 @ tests/cli/source_lines/cases.cpp:101
  operator=执行... #11 ← #9 @ tests/cli/source_lines/cases.cpp:24 from :102
  operator[]const执行 #9 @ tests/cli/source_lines/cases.cpp:24 from :102
  构造函数 #12 @ tests/cli/source_lines/cases.cpp:33 from :103
  复制构造函数执行... #13 ← #12 @ tests/cli/source_lines/cases.cpp:34 from :104
  operator[]const执行 #12 @ tests/cli/source_lines/cases.cpp:34 from :104
  operator=执行... #13 ← #12 @ tests/cli/source_lines/cases.cpp:35 from :105
  operator[]const执行 #12 @ tests/cli/source_lines/cases.cpp:35 from :105
  构造函数 #14 @ tests/cli/source_lines/cases.cpp:45 from :107
  构造函数 #15 @ tests/cli/source_lines/cases.cpp:45 from :108
  复制构造函数执行... #16 ← #14 @ tests/cli/source_lines/cases.cpp:46 from :108
  operator[]const执行 #14 @ tests/cli/source_lines/cases.cpp:46 from :108
  析构函数 #14 @ tests/cli/source_lines/cases.cpp:48 from :108
  构造函数 #17 @ tests/cli/source_lines/cases.cpp:109
  复制构造函数执行... #18 ← #17 @ tests/cli/source_lines/cases.cpp:109 from :110
  operator[]const执行 #17 @ tests/cli/source_lines/cases.cpp:109 from :110
  构造函数 #19 @ tests/cli/source_lines/cases.cpp:112
  operator[]const执行 #19 @ tests/cli/source_lines/cases.cpp:113
  移动构造函数执行... #20 ← #19 @ tests/cli/source_lines/cases.cpp:55 from :113
  复制构造函数执行... #21 ← #1 @ tests/cli/source_lines/cases.cpp:114
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:114
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:114
  构造函数 #22 @ tests/cli/source_lines/cases.cpp:115
  析构函数 #22 @ tests/cli/source_lines/cases.cpp:115
  构造函数 @ tests/cli/source_lines/cases.cpp:116
  复制构造函数执行... @ tests/cli/source_lines/cases.cpp:117
  operator[]const执行 @ tests/cli/source_lines/cases.cpp:117
  operator=执行... @ tests/cli/source_lines/cases.cpp:118
  operator[]const执行 @ tests/cli/source_lines/cases.cpp:118
  operator=执行... #2 ← #1 @ tests/cli/source_lines/cases.cpp:81
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:81
  operator[]const执行 #1 @ tests/cli/source_lines/cases.cpp:81
  析构函数 #21 @ tests/cli/source_lines/cases.cpp:120
  析构函数 #19 @ tests/cli/source_lines/cases.cpp:55 from :120
  析构函数 #20 @ tests/cli/source_lines/cases.cpp:55 from :120
  析构函数 #18 @ tests/cli/source_lines/cases.cpp:109 from :120
  析构函数 #17 @ tests/cli/source_lines/cases.cpp:109 from :120
  析构函数 #(16|15) @ tests/cli/source_lines/cases.cpp:48 from :120 (re)
  析构函数 #(15|16) @ tests/cli/source_lines/cases.cpp:48 from :120 (re)
  析构函数 #13 @ tests/cli/source_lines/cases.cpp:36 from :120
  析构函数 #12 @ tests/cli/source_lines/cases.cpp:36 from :120
  析构函数 #11 @ tests/cli/source_lines/cases.cpp:24 from :120
  析构函数 #10 @ tests/cli/source_lines/cases.cpp:24 from :120
  析构函数 #9 @ tests/cli/source_lines/cases.cpp:24 from :120
  析构函数 #(8|7) @ tests/cli/source_lines/cases.cpp:120 (re)
  析构函数 #(7|8) @ tests/cli/source_lines/cases.cpp:120 (re)
  析构函数 #3 @ tests/cli/source_lines/cases.cpp:120
  析构函数 #2 @ tests/cli/source_lines/cases.cpp:120
  析构函数 #1 @ tests/cli/source_lines/cases.cpp:120
  构造函数 #23 @ tests/cli/source_lines/cases.cpp:185
  复制构造函数执行... #24 ← #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  operator[]const执行 #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  operator[]const执行 #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  operator[]const执行 #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  operator[]const执行 #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  operator[]const执行 #23 @ tests/cli/source_lines/cases.cpp:130 from :187
  构造函数 #25 @ tests/cli/source_lines/cases.cpp:143 from :189
  析构函数 #25 @ tests/cli/source_lines/cases.cpp:141 from :190
  构造函数 #26 @ tests/cli/source_lines/cases.cpp:158 from :192
  析构函数 #26 @ tests/cli/source_lines/cases.cpp:161 from :193
  构造函数 #27 @ tests/cli/source_lines/cases.cpp:171 from :195
  构造函数 #28 @ tests/cli/source_lines/cases.cpp:33 from :197
  析构函数 #28 @ tests/cli/source_lines/cases.cpp:36 from :198
  析构函数 #27 @ tests/cli/source_lines/cases.cpp:170 from :198
  析构函数 #24 @ tests/cli/source_lines/cases.cpp:130 from :198
  析构函数 #23 @ tests/cli/source_lines/cases.cpp:130 from :198
  done

Each vector's two elements end in the order of its standard library, but
all four end:

  $ grep -oE '析构函数 #(7|8|15|16) ' "$OLDPWD/O0" | sort -u | wc -l
  4

Built optimised (-O2, with -fno-optimize-sibling-calls, which keeps the
caller of a function's last call on the stack), it names the same lines and
statements; without the variable it writes the same lines without them,
byte for byte.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O2 | iconv -f "$TRACE_ENCODING" -t UTF-8 | cmp - "$OLDPWD/O0"
  $ counted-string-source-lines-O2 > "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-O0 | sed 's/ @ [^ ]*\( from [^ ]*\)\{0,1\}$//' | cmp - "$OLDPWD/plain"

A file that the debug information names relative to the compiler's folder,
"./tests/cli/...", as here a build that maps the project's folder to "."
(-fdebug-prefix-map), is named without its "./", wherever the program runs:

  $ (cd "$OLDPWD" && COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-dotted) | iconv -f "$TRACE_ENCODING" -t UTF-8 | cmp - "$OLDPWD/O0"

A project of its own below /usr/, outside the system's folders of headers
and of libraries, names its own lines: here the same program with its files
named below /usr/local/src (-fdebug-prefix-map), which names them so, and
the probe's header named below /usr/local/include, which is the system's
all the same, so that the copy it makes still names the line that called
it (114):

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-usr | iconv -f "$TRACE_ENCODING" -t UTF-8 > "$OLDPWD/usr"
  $ sed 's| @ /usr/local/src/counted-string/| @ |' "$OLDPWD/usr" | cmp - "$OLDPWD/O0"

The variable unset, empty or 0 names no line, and says nothing; uncached
names the same lines, without the cache that keeps the stacks already
walked; any other value names none, and says which it takes, once.

  $ for value in '' 0; do COUNTED_STRING_SOURCE_LINES=$value counted-string-source-lines-O0 | cmp - "$OLDPWD/plain"; done
  $ env -u COUNTED_STRING_SOURCE_LINES counted-string-source-lines-O0 | cmp - "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=uncached counted-string-source-lines-O0 | iconv -f "$TRACE_ENCODING" -t UTF-8 | cmp - "$OLDPWD/O0"
  $ for value in yes 2 01 ' 1' on; do COUNTED_STRING_SOURCE_LINES=$value counted-string-source-lines-O0 | cmp - "$OLDPWD/plain"; done
  counted-string: COUNTED_STRING_SOURCE_LINES is 'yes', which it does not take: 1 names the line of code of each trace line, uncached does so without a cache, 0 or nothing names none; naming none
  counted-string: COUNTED_STRING_SOURCE_LINES is '2', which it does not take: 1 names the line of code of each trace line, uncached does so without a cache, 0 or nothing names none; naming none
  counted-string: COUNTED_STRING_SOURCE_LINES is '01', which it does not take: 1 names the line of code of each trace line, uncached does so without a cache, 0 or nothing names none; naming none
  counted-string: COUNTED_STRING_SOURCE_LINES is ' 1', which it does not take: 1 names the line of code of each trace line, uncached does so without a cache, 0 or nothing names none; naming none
  counted-string: COUNTED_STRING_SOURCE_LINES is 'on', which it does not take: 1 names the line of code of each trace line, uncached does so without a cache, 0 or nothing names none; naming none

Where the program has no debug information for its own lines, no line is
named, never a wrong one (neither the C library's nor the standard
library's, whose frames lie above and below the program's), and the program
says so, once: here the same program built without it.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-nodebug | cmp - "$OLDPWD/plain"
  counted-string: a trace line was written by code without line tables (no debug information): such lines name no place; compile with -g or -g1 to name them

A stripped program, here the same program built with debug information and
linked stripped of it and of its symbols (-s, as strip leaves it), names no
line either, the types' own frames among those it cannot name, and says so,
once:

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-stripped | cmp - "$OLDPWD/plain"
  counted-string: a trace line was written by code without symbols (a stripped program): such lines name no place; build it with -g or -g1, and do not strip it, to name them

A library built without source lines, with its CMake option off or without
libbacktrace, writes the same bytes as this one without the variable, and
with it says why it names no line:

  $ counted-string-source-lines-without-option | cmp - "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-without-option | cmp - "$OLDPWD/plain"
  counted-string: COUNTED_STRING_SOURCE_LINES is set, but this build of the library cannot name source lines: it was built with the CMake option COUNTED_STRING_SOURCE_LINES off
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-without-backtrace | cmp - "$OLDPWD/plain"
  counted-string: COUNTED_STRING_SOURCE_LINES is set, but this build of the library cannot name source lines: it was built with the CMake option COUNTED_STRING_SOURCE_LINES on, but without libbacktrace, which its compiler lacks

The placed lines go through std::cout as unplaced ones do: through the
buffer that std::cout has, whichever it is; a line that its device refuses
sets std::cout's badbit, or throws where its exceptions() ask for it,
through a copy to the copy's caller (not through a move), and leaves nothing
that stops the next line; std::unitbuf flushes each line, and a width set
for the program's own output is left for it (source_lines/streams.cpp):

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-streams promises | iconv -f "$TRACE_ENCODING" -t UTF-8 | tee "$OLDPWD/placed"
  a line goes through std::cout's buffer:
    构造函数 #1 @ tests/cli/source_lines/streams.cpp:100
  a refused line sets std::cout's badbit: yes
  then the next line goes on:
    operator[]const执行 #1 @ tests/cli/source_lines/streams.cpp:111
  a refused copy assignment throws std::ios_base::failure, and target holds old
  a refused move assignment completes: target holds moved, and std::cout's badbit: yes
  then the next lines go on:
    析构函数 #3 @ tests/cli/source_lines/streams.cpp:135
    析构函数 #2 @ tests/cli/source_lines/streams.cpp:135
  flushes with std::unitbuf: 1, then without it: 0
  the caller's width pads the caller's own output:
    operator[]const执行 #1 @ tests/cli/source_lines/streams.cpp:149
       x
  析构函数 #1 @ tests/cli/source_lines/streams.cpp:155
  $ counted-string-source-lines-streams promises | sed 's/ @ [^ ]*$//' > "$OLDPWD/plain-promises"
  $ sed 's/ @ [^ ]*$//' "$OLDPWD/placed" | iconv -f UTF-8 -t "$TRACE_ENCODING" | cmp - "$OLDPWD/plain-promises"

And a flush of std::cout flushes them: a program that flushes, then aborts,
has written every line.

  $ sh -c 'COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-streams abort > "$1"; echo "status $?"' sh "$OLDPWD/aborted" 2> /dev/null
  status 134
  $ iconv -f "$TRACE_ENCODING" -t UTF-8 "$OLDPWD/aborted"
  构造函数 #1 @ tests/cli/source_lines/streams.cpp:158
  复制构造函数执行... #2 ← #1 @ tests/cli/source_lines/streams.cpp:159
  operator[]const执行 #1 @ tests/cli/source_lines/streams.cpp:159

A program whose operator new writes a line of its own on std::cout, and a
trace line, runs to its end (source_lines/allocation.cpp): the library's
own allocations as it finds a line's place write their lines too, without a
place, since they come while this thread is finding one; the others (those
of the program's strings) name the line of the operation that allocated.

  $ COUNTED_STRING_SOURCE_LINES=1 timeout 60 counted-string-source-lines-allocation | iconv -f "$TRACE_ENCODING" -t UTF-8 > "$OLDPWD/allocation"
  $ grep -c -x new "$OLDPWD/allocation" > /dev/null
  $ sed -n '/^new$/{n;p;}' "$OLDPWD/allocation" | sort -u
  构造函数
  构造函数 @ tests/cli/source_lines/allocation.cpp:47
  构造函数 @ tests/cli/source_lines/allocation.cpp:48
  $ grep -v -x -e new -e '构造函数' -e '构造函数 @ [^ ]*' "$OLDPWD/allocation"
  构造函数 #1 @ tests/cli/source_lines/allocation.cpp:47
  复制构造函数执行... #2 ← #1 @ tests/cli/source_lines/allocation.cpp:48
  operator[]const执行 #1 @ tests/cli/source_lines/allocation.cpp:48
  析构函数 #2 @ tests/cli/source_lines/allocation.cpp:50
  析构函数 #1 @ tests/cli/source_lines/allocation.cpp:50

A thousand lines from one line of code walk the stack once each, and look
its place up in the debug information once; without the cache, once each:

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-streams counts > /dev/null
  1000 lines: 1000 stacks walked, 1 looked up
  $ COUNTED_STRING_SOURCE_LINES=uncached counted-string-source-lines-streams counts > /dev/null
  1000 lines: 1000 stacks walked, 1000 looked up
  $ counted-string-source-lines-streams counts > /dev/null
  1000 lines: 0 stacks walked, 0 looked up

Whether lines are placed is decided before any file that includes a header
of the library builds its strings, in both link orders: with strings.cpp of
static_storage.t linked first, and with main.cpp first (which builds the
lazy string first), each line names its line of code, `greeting`'s the line
that defines it, the lazy string's the line in the function that builds it,
and the assignment's the line in main.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-static-strings-first | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 @ tests/cli/static_storage/strings.cpp:7
  构造函数 @ tests/cli/static_storage/strings.cpp:10
  operator=执行... @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-static-main-first | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数 @ tests/cli/static_storage/strings.cpp:10
  构造函数 @ tests/cli/static_storage/strings.cpp:7
  operator=执行... @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16
  operator[]const执行 @ tests/cli/static_storage/main.cpp:16

Strings that the runtime builds and ends for the program
(source_lines/runtime.cpp) name the line of the program's own code that
does it, where a frame of the program's own gives one, and otherwise none,
saying nothing: the runtime's own frames (_start, exit and its handlers, a
thread's start), and the compiler's wrapper of a thread-local variable,
are never the program's own. Strings with static storage name their
definitions as they are built; as the C library's exit handlers end them,
after main, a string ended by its own destructor names none, Holder's
string its class's line (the compiler's destructor's), and an array's
strings the array's line where the function that the compiler writes to
end them has one. A thread-local string names where its initialisation
is: in g++'s the line that first uses it, through the wrapper, and in
clang's its definition; as its thread ends, none. A swap that a thread
runs as its own function, called by the thread library alone, names none.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-runtime | iconv -f "$TRACE_ENCODING" -t UTF-8 > "$OLDPWD/runtime"
  $ grep -v -E '^(构造函数 #5|析构函数 #[34])( |$)' "$OLDPWD/runtime"
  构造函数 #1 @ tests/cli/source_lines/runtime.cpp:11
  构造函数 #2 @ tests/cli/source_lines/runtime.cpp:17
  构造函数 #3 @ tests/cli/source_lines/runtime.cpp:21
  构造函数 #4 @ tests/cli/source_lines/runtime.cpp:21
  operator[]执行 #5 @ tests/cli/source_lines/runtime.cpp:27
  构造函数 #6 @ tests/cli/source_lines/runtime.cpp:28
  构造函数 #7 @ tests/cli/source_lines/runtime.cpp:29
  swap执行 #6 #7
  析构函数 #7 @ tests/cli/source_lines/runtime.cpp:31
  析构函数 #6 @ tests/cli/source_lines/runtime.cpp:31
  析构函数 #5
  析构函数 #2 @ tests/cli/source_lines/runtime.cpp:14
  析构函数 #1

What g++ and clang write differently, the thread-local string's
construction and the ends of the array's strings:

  $ grep -E '^(构造函数 #5|析构函数 #[34])( |$)' "$OLDPWD/runtime" | sed "s/^/$CXX_COMPILER_ID: /"
  (GNU: 构造函数 #5 @ tests/cli/source_lines/runtime.cpp:27|Clang: 构造函数 #5 @ tests/cli/source_lines/runtime.cpp:24) (re)
  (GNU: 析构函数 #4 @ tests/cli/source_lines/runtime.cpp:21|Clang: 析构函数 #4) (re)
  (GNU: 析构函数 #3 @ tests/cli/source_lines/runtime.cpp:21|Clang: 析构函数 #3) (re)

Linked statically (where g++ builds the library static, natively), the C
library's and the C++ runtime's frames are frames of the program itself:
they are the runtime's all the same, and the program names the same lines.

  $ if command -v counted-string-source-lines-runtime-static > /dev/null; then
  >   COUNTED_STRING_SOURCE_LINES=1 counted-string-source-lines-runtime-static | iconv -f "$TRACE_ENCODING" -t UTF-8 | cmp - "$OLDPWD/runtime"
  > fi

The lines of threads.t's two threads, placed, still interleave only as
whole lines: every one is a line the types write, with the place of the
operation that wrote it.

  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-threads | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed 's/ #[0-9]* @ / @ /' | sort | uniq -c
      100 构造函数 @ tests/cli/threads/main.cpp:12
      100 构造函数 @ tests/cli/threads/main.cpp:13
      100 析构函数 @ tests/cli/threads/main.cpp:14
