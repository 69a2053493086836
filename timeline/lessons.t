The timeline of every lesson's run (but those that run under valgrind only)
as an SVG picture: well-formed XML, with one row per string and one arrow
per copy or move line; a lesson whose picture differs is named here.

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
  > ns = "{http://www.w3.org/2000/svg}"
  > svg = ET.parse(sys.argv[1]).getroot()
  > print(len([e for e in svg.iter(ns + "g") if e.get("class") == "row"]), "rows")
  > for arrow in svg.iter(ns + "g"):
  >     if arrow.get("class", "").startswith("arrow"):
  >         print(arrow.get("class"), arrow.get("data-from"), "->", arrow.get("data-to"))
  > print("characters read:", " ".join(e.text for e in svg.iter(ns + "text") if e.get("class") == "reads"))
  > print(len([e for e in svg.iter(ns + "g") if e.get("data-op") == "x"]), "ends")
  > EOF
  4 rows
  arrow copy 1 -> 2
  arrow move 2 -> 3
  arrow copy 1 -> 3
  arrow move 4 -> 2
  characters read: 2 2
  4 ends
