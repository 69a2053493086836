A course of thousands grades on many machines: --list prints one command
per student, each complete in itself, which GNU parallel runs, here on this
machine (--sshlogin names it, as `:`, where a course would name others that
see the same paths), and --collect merges what they wrote into the results
of one grade. (GNU parallel keeps its own files in ~/.parallel: the home is
the test's own here.)

  $ grade() { PATH=$COUNTED_STRING_OUTER_PATH "$GRADER" "$@"; }
  $ export HOME=$PWD/home
  $ mkdir home
  $ cp -R "$TESTDIR/class" class
  $ mkdir class/ann
  $ cp "$SOURCE_DIR/exercises/solutions/swap.cpp" "$SOURCE_DIR/exercises/solutions/reserve.cpp" class/ann/
  $ grade --list --time-limit 1 --out parts class > commands
  $ sed 's|/[^ ]*/|.../|g' commands
  .../counted-string-grade --jobs 1 --time-limit 1 --exercise reserve --exercise swap --student ann --out .../ann .../class
  .../counted-string-grade --jobs 1 --time-limit 1 --exercise reserve --exercise swap --student bob --out .../bob .../class
  .../counted-string-grade --jobs 1 --time-limit 1 --exercise reserve --exercise swap --student cy --out .../cy .../class
  .../counted-string-grade --jobs 1 --time-limit 1 --exercise reserve --exercise swap --student dee --out .../dee .../class
  .../counted-string-grade --jobs 1 --time-limit 1 --exercise reserve --exercise swap --student max --out .../max .../class
  $ PATH=$COUNTED_STRING_OUTER_PATH parallel --will-cite --sshlogin 2/: < commands > /dev/null
  $ ls parts
  ann
  bob
  cy
  dee
  max
  $ grade --collect parts/* --out collected
  Graded 10 programs of 5 students into collected:
        1 compile-error
        1 timeout
        1 crash
        1 wrong-output
        2 pass
        4 missing

The results are those of one grade of the whole class, file for file:

  $ grade --time-limit 1 --out whole class > /dev/null
  $ for file in grades.csv records.json index.html ann/results.json cy/index.html; do cmp whole/$file collected/$file; done

A student graded twice, in two folders given, is refused:

  $ grade --collect parts/ann parts/ann --out twice
  counted-string-grade: ann's reserve is graded twice in the folders given
  [1]
