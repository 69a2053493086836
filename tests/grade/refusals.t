The grader refuses to grade where it cannot grade as it should, says why,
exits with status 1, and writes no results. A machine without bubblewrap
cannot contain a student's program (here a PATH that holds no bwrap, but
setpriv, which the grader needs as root):

  $ grade() { PATH=$COUNTED_STRING_OUTER_PATH "$GRADER" "$@"; }
  $ mkdir -p class/ann tools
  $ cp "$SOURCE_DIR/exercises/solutions/swap.cpp" class/ann/
  $ ln -s "$(PATH=$COUNTED_STRING_OUTER_PATH command -v setpriv)" tools/setpriv
  $ PATH=$PWD/tools:$PATH "$GRADER" --out grades class
  counted-string-grade: bubblewrap (bwrap) was not found (Debian: bubblewrap): the grader runs each student's program in its sandbox; install it, or grade without it with --no-sandbox
  [1]
  $ test -e none || echo "no results"
  no results

Nor can a bubblewrap that cannot make a sandbox (here one that fails, with
what it says, as one does where the kernel lets no user make a namespace);
the grader tries its sandbox once before it grades:

  $ printf '#!/bin/sh\necho "bwrap: No permissions to create a new namespace" >&2\nexit 1\n' > tools/bwrap
  $ chmod +x tools/bwrap
  $ PATH=$PWD/tools:$PATH "$GRADER" --out grades class
  counted-string-grade: bubblewrap cannot run a sandbox here (*): grade where it can, or without it with --no-sandbox (glob)
  [1]

Asked to, it grades without the sandbox, with the same limits but the
processes', and still ends what a program leaves running, here lou's, a
process in a session of its own that ignores SIGTERM:

  $ mkdir class/lou
  $ cp "$TESTDIR/sandbox/lingers.cpp" class/lou/swap.cpp
  $ PATH=$PWD/tools:$PATH "$GRADER" --no-sandbox --out grades class
  Graded 2 programs of 2 students into grades:
        1 wrong-output
        1 pass
  $ PATH=$COUNTED_STRING_OUTER_PATH pgrep -f 'sleep 296[.]5'
  [1]
  $ rm -r class/lou

A folder of results that a grade wrote is replaced whole, so that no
student's results stay from an earlier grade (here lou's, who has left the
class); one that holds anything else, or a file, it refuses before it
grades:

  $ grade --out grades class > /dev/null
  $ ls grades
  ann
  grades.csv
  index.html
  records.json
  $ touch grades/ann/notes.txt
  $ grade --out grades class
  counted-string-grade: --out grades holds files that are not a grade's results: give a new or empty folder, or one that a grade wrote
  [1]
  $ grade --out grades/ann/notes.txt class
  counted-string-grade: --out grades/ann/notes.txt is not a folder
  [1]
  $ rm grades/ann/notes.txt

It refuses a folder of results inside the submissions', where it would read
as a student's; a student's folder named as a file of the results; an
exercise that the build does not have; and results to collect where there
are none:

  $ grade --out class/grades class
  counted-string-grade: --out class/grades is inside class, where it would be a student's folder
  [1]
  $ mkdir class/index.html
  $ grade --out grades class
  counted-string-grade: a student's folder is named index.html, as a file of the results is
  [1]
  $ rmdir class/index.html
  $ grade --exercise nowhere --out grades class 2>&1 | sed 's/are .*/are .../'
  counted-string-grade: no exercise nowhere in this build: its exercises are ...
  [1]
  $ grade --collect class
  counted-string-grade: class holds no results of a grade ([Errno 2] No such file or directory: 'class/records.json')
  [1]

Nor does it grade a class in which it would find no program to grade, in
silence: one with no student's folder, or none that holds an exercise's
file (without --exercise, which names the exercises to grade):

  $ mkdir -p empty/.git
  $ grade --out none empty
  counted-string-grade: no student's folder in empty
  [1]
  $ mkdir empty/bo
  $ touch empty/bo/notes.txt
  $ grade --out none empty 2>&1 | sed 's/are .*/are .../'
  counted-string-grade: no student's folder in empty holds an exercise's file, as *.cpp: this build's exercises are ... (glob)
  [1]
  $ test -e none || echo "no results"
  no results

Its command line: a time limit above 0, and finite, and either submissions to grade or
results to collect.

  $ for limit in 0 inf; do grade --time-limit $limit class 2>&1 | tail -n 1; done
  counted-string-grade: error: --jobs takes a number of 1 or more, --time-limit a finite number of seconds above 0
  counted-string-grade: error: --jobs takes a number of 1 or more, --time-limit a finite number of seconds above 0
  [2]
  $ grade 2>&1 | tail -n 1
  counted-string-grade: error: give the folder of the students' folders, SUBMISSIONS
  [2]
  $ grade --collect grades --list 2>&1 | tail -n 1
  counted-string-grade: error: --collect takes the folders of results alone, and --out
  [2]
  $ grade --help | grep -c 'ignored, a target transcript (.t) or a structure check put there too'
  1

A build that cannot grade says why: one with sanitizers, whose programs
valgrind cannot run, or one cross-built for another machine (here this
build's grader, with its facts saying so):

  $ mkdir other
  $ cp "$BUILD_DIR/exercises/counted-string-grade" other/
  $ sed -e "s|\"exercises\": \"[^\"]*\"|\"exercises\": \"$BUILD_DIR/exercises\"|" \
  >   -e 's|"cannot": ""|"cannot": "it is cross-built, for another machine; grade with a build for this one"|' \
  >   "$BUILD_DIR/exercises/grade.json" > other/grade.json
  $ PATH=$COUNTED_STRING_OUTER_PATH other/counted-string-grade --out grades class
  counted-string-grade: this build cannot grade: it is cross-built, for another machine; grade with a build for this one
  [1]
