The docs show the timelines of some lessons' runs, made with the standard
library of this build ($LIBRARY). Each picture in docs/pictures/ is what the
timeline draws of the lesson's run now: one that is not names itself here.
After an intended change, draw them again with
`cmake --build --preset dev --target pictures`, and `--preset libcxx` for
libc++'s.

  $ for lesson in $PICTURES; do
  >   $lesson | counted-string-timeline > $lesson.svg
  >   cmp -s $lesson.svg "$SOURCE_DIR/docs/pictures/$lesson-$LIBRARY.svg" || echo "docs/pictures/$lesson-$LIBRARY.svg is not what the timeline draws"
  > done

One more is of a run whose lines name their lines of code, each string's row
labelled with the line that built it, where this build's lessons have the
debug information to find them ($LOCATED).

  $ for lesson in $LOCATED; do
  >   COUNTED_STRING_SOURCE_LINES=1 $lesson | counted-string-timeline --source "$SOURCE_DIR" > $lesson-lines.svg
  >   cmp -s $lesson-lines.svg "$SOURCE_DIR/docs/pictures/$lesson-lines-$LIBRARY.svg" || echo "docs/pictures/$lesson-lines-$LIBRARY.svg is not what the timeline draws"
  > done
