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
       i   │
       │   │    > b holds hi
       │   x
       │        String: t1
       ↓        still alive at the end
  marks: o built empty, t built from a text, c copy, m move, = copy assignment, M move assignment,
         i operator[], r operator[] const, s swap, x end
  a copy's number: the characters it read

The picture's labels are numbers and marks, never the build's words: the same
trace in GBK or in the English build's words gives the same picture, byte for
byte, and so does the same trace drawn again.

  $ iconv -f UTF-8 -t GBK utf8.trace > gbk.trace
  $ sed -e 's/复制构造函数执行\.\.\./copy constructor/' -e 's/operator=移动执行\.\.\./move assignment/' \
  >   -e 's/operator\[\]const执行/operator[] const/' -e 's/operator\[\]执行/operator[]/' \
  >   -e 's/析构函数/destructor/' -e 's/构造函数/text constructor/' -e 's/ ← / <- /' utf8.trace > english.trace
  $ counted-string-timeline < utf8.trace > utf8.svg
  $ for trace in gbk english; do counted-string-timeline < $trace.trace | cmp - utf8.svg; done
  $ counted-string-timeline < utf8.trace | cmp - utf8.svg

The SVG picture is well-formed XML with one row per string and one arrow per
copy or move line, each labelled as the text is, in every lesson's run
(but those that run under valgrind only); a lesson whose picture differs
would be named here.

  $ cat > check.py <<'EOF'
  > import re, sys, xml.etree.ElementTree as ET
  > trace, svg = open(sys.argv[1], encoding="utf-8").read(), ET.parse(sys.argv[2]).getroot()
  > g = "{http://www.w3.org/2000/svg}g"
  > rows = [e for e in svg.iter(g) if e.get("class") == "row"]
  > arrows = [e for e in svg.iter(g) if e.get("class", "").startswith("arrow")]
  > strings = set(re.findall(r" #(\d+)", trace))
  > sources = re.findall(r"^.*? #\d+ ← #\d+$", trace, re.M)
  > if len(rows) != len(strings) or len(arrows) != len(sources):
  >     print(sys.argv[2], len(rows), "rows for", len(strings), "strings,", len(arrows), "arrows for", len(sources), "copies and moves")
  > EOF
  $ for source in "$SOURCE_DIR"/lessons/*.cpp; do
  >   lesson=$(basename "$source" .cpp)
  >   case $lesson in dangling | shallow_copy) continue ;; esac
  >   $lesson > $lesson.out
  >   iconv -f "$TRACE_ENCODING" -t UTF-8 < $lesson.out > $lesson.trace
  >   counted-string-timeline < $lesson.out > $lesson.svg
  >   $PYTHON check.py $lesson.trace $lesson.svg
  > done

In rule_of_five's: four rows, two copies with the two characters each read,
two moves, and an end for each string.

  $ $PYTHON - rule_of_five.svg <<'EOF'
  > import sys, xml.etree.ElementTree as ET
  > g = "{http://www.w3.org/2000/svg}g"
  > svg = ET.parse(sys.argv[1]).getroot()
  > print(len([e for e in svg.iter(g) if e.get("class") == "row"]), "rows")
  > for arrow in svg.iter(g):
  >     if arrow.get("class", "").startswith("arrow"):
  >         print(arrow.get("class"), arrow.get("data-from"), "->", arrow.get("data-to"), arrow.find("{http://www.w3.org/2000/svg}text").text)
  > print(len([e for e in svg.iter(g) if e.get("data-op") == "x"]), "ends")
  > EOF
  4 rows
  arrow copy 1 -> 2 2
  arrow move 2 -> 3 move
  arrow copy 1 -> 3 2
  arrow move 4 -> 2 move
  4 ends

A line that no picture can place is reported with its number, and nothing is
drawn: an end of a string that no line built, a string used after its end,
one built twice, a copy from a string never built, and a last line cut short.

  $ place() { printf "$1" | counted-string-timeline > picture; echo "status $?, $(wc -c < picture) bytes drawn"; }
  $ place '构造函数 #1\n析构函数 #9\n'
  counted-string-timeline: line 2: #9 ends, but no line built it
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n析构函数 #1\noperator[]执行 #1\n'
  counted-string-timeline: line 3: #1 is used after its end
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n默认构造函数 #1\n'
  counted-string-timeline: line 2: #1 is built a second time
  status 1, 0 bytes drawn
  $ place '复制构造函数执行... #2 ← #7\n'
  counted-string-timeline: line 1: #7 was never built
  status 1, 0 bytes drawn
  $ place '构造函数 #1\n析构函数'
  counted-string-timeline: line 2: the last line is cut short: it has no line end
  status 1, 0 bytes drawn

Anything else on its command line is refused.

  $ counted-string-timeline --svg < utf8.trace
  usage: counted-string-timeline [--text]
         counted-string-timeline --page TITLE SOURCE
  [2]
