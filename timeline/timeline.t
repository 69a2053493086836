counted-string-timeline reads a trace on standard input and draws the run: a
row for each MovableString, from the line that builds it to the line that
ends it, a mark for each operation on it, and an arrow from source to target
for each copy, with the characters it read, and for each move. The lessons'
`-- ...` lines label the time axis, and the program's own lines stand on it.
String's lines name no string: they are counted in the statement they belong
to. Here a trace written by hand, in the UTF-8 build's words:

  $ printf '%s\n' '-- MovableString a("hi"); MovableString b(a);' '构造函数 #1' \
  >   '复制构造函数执行... #2 ← #1' 'operator[]const执行 #1' 'operator[]const执行 #1' \
  >   '-- b = std::move(a); String s("x"); a[0];' 'operator=移动执行... #2 ← #1' '构造函数' \
  >   'operator[]执行 #1' 'b holds hi' '析构函数 #2' > utf8.trace

As text, time runs down the page and each string has a column; a copy's
arrow is labelled with the characters it read, a move's with `move`, and `a`
(#1) is still alive where the trace ends.

  $ counted-string-timeline --text < utf8.trace
      #1  #2
                -- MovableString a("hi"); MovableString b(a);
       t
       ●──▶c    2
       │   │    -- b = std::move(a); String s("x"); a[0];
       ●──▶M    move
       │   │    String: t1
       i   │
       │   │    > b holds hi
       │   x
       ↓        still alive at the end
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read

The picture's labels are numbers and marks, never the build's words: the same
trace in GBK or in the English build's words gives the same picture, byte for
byte, and so does the same trace drawn again.

  $ iconv -f UTF-8 -t GBK utf8.trace > gbk.trace
  $ counted-string-trace english utf8.trace english.trace
  $ counted-string-timeline < utf8.trace > utf8.svg
  $ for trace in gbk english; do counted-string-timeline < $trace.trace | cmp - utf8.svg; done
  $ counted-string-timeline < utf8.trace | cmp - utf8.svg

In the SVG picture, a row for each string, and #1's marked as still alive:

  $ $PYTHON - utf8.svg <<'EOF'
  > import sys, xml.etree.ElementTree as ET
  > ns = "{http://www.w3.org/2000/svg}"
  > for row in ET.parse(sys.argv[1]).getroot().iter(ns + "g"):
  >     if row.get("class") == "row":
  >         print("#" + row.get("data-string"), row.find(ns + "line").get("class"))
  > EOF
  #1 life alive
  #2 life

The columns are as wide as the largest number needs, and a line of a trace
saved on Windows ends in CR LF as any other. A statement may end in a trace
line, and a self-assignment reads nothing and draws no arrow.

  $ printf '构造函数 #999\n构造函数 #1000\n构造函数 #100000\n构造函数 #18446744073709551615\n' | counted-string-timeline --text | head -n 1
      #999                  #1000                 #100000               #18446744073709551615
  $ sed 's/$/\r/' utf8.trace | counted-string-timeline | cmp - utf8.svg
  $ printf -- '-- a = b: 构造函数 #1\noperator=执行... #1 ← #1\noperator[]const执行 #1\n' | counted-string-timeline --text | head -n 5
      #1
            -- a = b:
       t
       =    0
       r

Whatever bytes the program's own lines hold, the picture is well-formed XML
and valid UTF-8: a byte that is no character of UTF-8 (a GBK build's own
Chinese, a surrogate, an overlong form, a number beyond U+10FFFF) or no
character of XML is drawn as U+FFFD.

  $ for bytes in '\xb4\xa6\xc0\xed' '\xed\xa0\x80' '\xe0\x80\x80' '\xf4\x90\x80\x80' '\xef\xbf\xbe' '\x01\x1b' '\xff\xc0'; do
  >   printf "$bytes\\n-- $bytes\\n构造函数 #1\\n" > odd.trace
  >   counted-string-timeline < odd.trace > odd.svg
  >   $PYTHON -c 'import sys, xml.etree.ElementTree as ET; ET.parse(sys.argv[1])' odd.svg || echo "$bytes: not XML"
  >   counted-string-timeline --text < odd.trace | iconv -f UTF-8 -t UTF-8 > /dev/null || echo "$bytes: not UTF-8"
  > done


A line that no picture can place is reported with its number, and nothing is
drawn: an end of a string that no line built, a string used after its end,
one built twice, a copy from a string never built, a last line cut short,
and a number that no string can have.

  $ place() { printf "$1" | counted-string-timeline > picture; echo "status $?, $(wc -c < picture) bytes drawn"; }
  $ place '构造函数 #1\n析构函数 #9\n'
  counted-string-timeline: line 2: #9 ends, but no line built it (for a part of a trace, give --partial)
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n析构函数 #1\noperator[]执行 #1\n'
  counted-string-timeline: line 3: #1 is used after its end
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n默认构造函数 #1\n'
  counted-string-timeline: line 2: #1 is built a second time
  status 1, 0 bytes drawn
  $ place '复制构造函数执行... #2 ← #7\n'
  counted-string-timeline: line 1: #7 was never built (for a part of a trace, give --partial)
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n析构函数'
  counted-string-timeline: line 2: the last line is cut short: it has no line end (for a part of a trace, give --partial)
  status 1, 0 bytes drawn
  $ place '构造函数 #1\r\n析构函数 #9\r\n'
  counted-string-timeline: line 2: #9 ends, but no line built it (for a part of a trace, give --partial)
  status 1, 0 bytes drawn
  $ place '构造函数 #18446744073709551616\n'
  counted-string-timeline: line 1: its number is larger than any string's
  status 1, 0 bytes drawn

A number too large for a string, on a line of the program's own, is its
output, as any other.

  $ printf 'seat #18446744073709551616\n' | counted-string-timeline --text 2> said | head -n 1
        > seat #18446744073709551616
  $ cat said
  counted-string-timeline: no trace line found: the input holds no line of String's or MovableString's

The program's own text before a trace line may hold ` @ ` and a place of
its own: the line's place is the last ` @ FILE:LINE`, after the trace
line's words and numbers, and a control character of the program's,
DEL among them, is shown escaped.

  $ printf 'at @ a.cpp:1 \x7f构造函数 #1 @ b.cpp:2\n析构函数 #1 @ b.cpp:3\n' | counted-string-timeline --text | head -n 4
      #1
            > at @ a.cpp:1 \x7F
       t    @2
       x    @3

A part of a trace, a slice of a long run or a run cut short, is drawn with
--partial: a string that the part uses before any line of it builds it
starts where the part starts, and a last line without its line end, which
may have lost a digit of its number, is not read but drawn as the place
where the trace is cut. --lines FROM-TO draws a part of a whole trace, and
--strings LIST only some of its strings; past the trace's end, --lines says so.

  $ printf 'operator[]const执行 #9\n析构函数 #9\n构造函数 #10\n析构函数' | counted-string-timeline --text --partial | head -n 8
      #9
       │    built before this part of the trace
       r
       x
      #10
       t
       │    the trace is cut short here
       ↓    still alive at the end of this part
  $ counted-string-timeline --text --lines 3-5 --strings 2 < utf8.trace | head -n 4
      #2
       c
       ↓    still alive at the end of this part
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
  $ counted-string-timeline --text --lines 500- < utf8.trace
  counted-string-timeline: --lines asks for lines from 500, but the trace has 11
  [1]

Anything else on its command line is refused.

  $ counted-string-timeline --svg < utf8.trace
  counted-string-timeline: its command line holds what it does not take: '--svg'
  usage: counted-string-timeline [--text] [OPTION...] < TRACE
         counted-string-timeline --book LECTURE FOLDER [--source FOLDER] [BOOK OPTION...]
  Draws the run whose trace it reads on standard input: an SVG picture, or the
  picture as text (--text). With --book, writes a lesson book into FOLDER: a
  page for each lesson, in the order of the lecture's table in LECTURE, and
  index.html.
    --source FOLDER  the folder of the program's sources, for the lines its trace names
    --lines FROM-TO  only the trace's lines FROM to TO (FROM-: to its end), as a part
    --strings LIST   only these strings, as 3,5-9, and the arrows between them
    --follow N       only the strings that #N's value came from or went to, by copies
                     and moves, either way, and the arrows between them
    --partial        a part of a trace, cut or cropped: its strings may come from before it
    --full           the whole picture, up to 256 MB (the rest: --lines): else a picture
                     too large to read is summed up
    --help           this, on standard output
  Book options:
    --lesson SOURCE TRACE    a lesson: its program's SOURCE file, and the TRACE of its run
    --notes FILE     the transcript whose prose explains the run of the lesson before it
    --members FILE   counted-string-members' table of that lesson's classes (none if empty)
    --report FILE    what a checker, such as valgrind, reported of that run
    --left-out LESSON WHY    a lesson the build left out, and why
  [2]

With --help it says the same on standard output, and succeeds.

  $ counted-string-timeline --help | head -n 1
  usage: counted-string-timeline [--text] [OPTION...] < TRACE
