The lesson book (`cmake --build --preset dev --target lesson-book`, which
book.pages builds for this test) is a page for each lesson in the build
folder's book/, opened from its file, with no server and no network. Here a
real browser, headless Chromium, which puppeteer-core drives (look.mjs),
opens the index, whose order must be the lecture's in docs/teaching.md, and
every page: each must hold its explanation, its numbered source, its trace
and its timeline, link the lessons before and after it and the index, step
through its run with → and ← and by a click, lighting the trace's line, the
source line it names and its mark together, and run no script that fails;
dangling's must hold valgrind's report. Each page's timeline, alone in a
1400 x 900 window, must fit without scrolling, with no two texts over each
other, none cut short with "…", and none under 12 pixels high. Only what is
amiss is printed.

  $ "$NODE" "$TESTDIR/look.mjs" "$BOOK" "$SOURCE_DIR/docs/teaching.md"

There is a page for every lesson, but for those the index says this build
left out.

  $ for source in "$SOURCE_DIR"/lessons/*.cpp; do name=$(basename "$source" .cpp); test -e "$BOOK/$name.html" || grep -q "<span>$name</span>" "$BOOK/index.html" || echo "$name: no page"; done
