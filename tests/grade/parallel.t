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
  $ mkdir class/ann class/-di
  $ cp "$SOURCE_DIR/exercises/solutions/swap.cpp" "$SOURCE_DIR/exercises/solutions/reserve.cpp" class/ann/

Each value is joined to its option, so that a folder whose name starts with
a dash, as -di's (who handed in nothing), is not taken for an option:

  $ grade --list --time-limit 1 --out parts class > commands
  $ sed -e "s|'||g" -e "s|$(dirname "$GRADER")/|.../|" -e "s|$PWD/parts/|.../|" -e "s|$PWD/|.../|" commands
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=-di --out=.../-di -- .../class
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=ann --out=.../ann -- .../class
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=bob --out=.../bob -- .../class
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=cy --out=.../cy -- .../class
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=dee --out=.../dee -- .../class
  .../counted-string-grade --jobs=1 --time-limit=1 --exercise=reserve --exercise=swap --student=max --out=.../max -- .../class
  $ PATH=$COUNTED_STRING_OUTER_PATH parallel --will-cite --sshlogin 2/: < commands > /dev/null
  $ ls parts
  -di
  ann
  bob
  cy
  dee
  max

--collect says how many folders it collected, for the count of commands
that wrote them:

  $ grade --collect parts/* --out collected
  Collected the results of 6 folders.
  Graded 12 programs of 6 students into collected:
        1 compile-error
        1 timeout
        1 crash
        1 wrong-output
        2 pass
        6 missing

The results are those of one grade of the whole class, file for file:

  $ grade --time-limit 1 --out whole class > /dev/null
  $ for file in grades.csv records.json index.html ann/results.json cy/index.html; do cmp whole/$file collected/$file; done

A student graded twice, in two folders given, is refused, and so is a
folder whose grade graded no program:

  $ grade --collect parts/ann parts/ann --out twice
  counted-string-grade: ann's reserve is graded twice in the folders given
  [1]
  $ mkdir empty
  $ printf '[]\n' > empty/records.json
  $ grade --collect parts/ann empty --out none
  counted-string-grade: empty holds the results of a grade that graded no program
  [1]
