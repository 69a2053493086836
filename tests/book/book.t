The lesson book (`cmake --build --preset dev --target lesson-book`, which
book.pages builds for this test) is a page for each lesson in the build
folder's book/, opened from its file, with no server and no network. Here a
real browser, headless Chromium, which puppeteer-core drives (look.mjs),
opens the index, whose steps must come in order (the unit tests hold the
order to the lecture's), and every page: each must bear the index's title
for it, hold its explanation, its numbered source, its trace and its
timeline, link the pages before and after it in the index and the index,
step through its run with → and ← and by a click, lighting the trace's
line, the source line it names and its mark together, and run no script
that fails; dangling's must hold valgrind's report, and a page with the
table of its program's classes must show it under its heading, its lines
whole, in sight once scrolled to. Each page's timeline,
alone in a 1400 x 900 window, must fit without scrolling, with no two texts
over each other, none cut short with "…", and none under 12 pixels high.
Only what is amiss is printed.

  $ "$NODE" "$TESTDIR/look.mjs" "$BOOK"

It says so of a page amiss, and fails: in a copy of the book, one page whose
script fails, one whose timeline has a text 11 pixels high, and one given a
table of classes that is hidden and begins with no class, opened alone.

  $ cp -R "$BOOK" planted
  $ sed -i 's|</body>|<script>notDefined();</script>\n</body>|' planted/evaluation_order.html
  $ sed -i 's|<text x="28" y="5">built empty</text>|<text x="28" y="5" font-size="11">built empty</text>|' planted/const_overloads.html
  $ sed -i 's|^<section id="notes">$|<section id="members"><h2>Its classes</h2><pre style="display:none">-- no class\n</pre></section>\n&|' planted/elision.html
  $ "$NODE" "$TESTDIR/look.mjs" planted evaluation_order const_overloads elision
  const_overloads: its timeline's text is under 12 px: "built empty" (11.0 px)
  const_overloads: in the presenter's view, its timeline's text is 21.2 px
  evaluation_order: a script error: ReferenceError: notDefined is not defined
  elision: its table of classes begins with no class: "-- no class"
  elision: its table of classes is out of sight, scrolled to
  [1]

So it does of a page whose presenter's view has text of 20 px, one whose
view is not remembered, and one whose trace pane, narrow and not kept to
one line, puts its trace lines on two:

  $ sed -i 's|.presenter pre,.presenter td{font-size:24px}|.presenter pre,.presenter td{font-size:20px}|' planted/rule_of_five.html
  $ sed -i "s|^if (remembered) present(true);|remembered = false;|" planted/swap.html
  $ sed -i -e 's|.presenter #trace{grid-column:1/3}|.presenter #trace{max-width:6em}|' -e 's|.presenter #trace tr.said td{white-space:pre;overflow-wrap:normal}||' planted/lifetimes.html
  $ "$NODE" "$TESTDIR/look.mjs" planted rule_of_five swap lifetimes 2>&1 | sed 's/[0-9][0-9]* \(texts\|trace lines\)/N \1/' | sort -u
  lifetimes: in the presenter's view, N trace lines take two lines
  rule_of_five: in the presenter's view, N texts are under 24 px
  swap: its presenter's view is not remembered when the page opens again
  [1]

And of an index whose steps are out of order, here 2 and 3 swapped, with a
page far from them opened:

  $ sed -i '/>Step 2: /{h;d};/>Step 3: /G' planted/index.html
  $ "$NODE" "$TESTDIR/look.mjs" planted dangling | cut -d : -f 1-2
  index: its steps are not in order
  [1]

There is a page for every lesson, but for those the index says this build
left out.

  $ for source in "$SOURCE_DIR"/lessons/*.cpp; do name=$(basename "$source" .cpp); test -e "$BOOK/$name.html" || grep -q "<span>$name</span>" "$BOOK/index.html" || echo "$name: no page"; done

Where this build has counted-string-members (on this transcript's PATH),
the page of each lesson shows the table of its program's classes, the
tool's own, escaped, and a lesson without a class has none: declared_move,
member_copy and rule_of_five each show theirs. A build without the tool
shows no table on any page.

  $ table() { awk '/^<section id="members">$/ { m = 1 } m && sub(/^<pre>/, "") { p = 1 } p && /^<\/pre>$/ { exit } p' "$BOOK/$1.html" | sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g'; }
  $ built() { command -v counted-string-members > /dev/null; }
  $ for source in "$SOURCE_DIR"/lessons/*.cpp; do
  >   name=$(basename "$source" .cpp)
  >   test -e "$BOOK/$name.html" || continue
  >   if built; then counted-string-members "$source" -- 2> /dev/null; fi > want
  >   table "$name" | cmp -s - want || echo "$name: its table is not counted-string-members' own"
  > done
  $ for name in declared_move member_copy rule_of_five; do if built && ! table $name | grep -q '^[a-z]* .* (line [0-9]*)$'; then echo "$name: no table of its classes"; fi; done
