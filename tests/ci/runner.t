Each build writes `transcript` into its folder, which runs a transcript with
cmake/transcript.py as the build's tests do, this one among them, with what
the build recorded of it in transcripts.json. Its shell runs with pipefail, so a program
that fails inside a pipe still shows its status:

  $ false | cat
  [1]

cram's shell reads its commands on its standard input, which each program
inherits; here the shell reads them from a file, and a program's standard
input reads nothing: so a program reads only the input that its command
gives it, never the commands that follow.

  $ cat
  $ cat <<< typed
  typed

Besides them, its PATH holds a fixed set of tools, and nothing else: a
program installed on the machine, as the Python that runs cram is, is not
found.

  $ python3 -c pass
  *: line *: python3: command not found (glob)
  [127]

A transcript that fails shows how its output differs, and leaves nothing
beside it:

  $ printf '%s\n' '  $ echo new' '  old' > differs.t
  $ "$RUNNER" differs.t
  !
  --- differs.t
  +++ differs.t.err
  @@ -1,2 +1,2 @@
     $ echo new
  -  old
  +  new
  
  # Ran 1 tests, 0 skipped, 1 failed.
  [1]
  $ ls
  differs.t

With --update it takes each program's new output into its transcript; here
transcript.py runs alone, without a build's record. cram escapes every line
that holds a byte outside ASCII; here a line of UTF-8 text comes in as that
text, and only a control character, or a byte that is not UTF-8, comes in
escaped.

  $ update() { $PYTHON "$TRANSCRIPT_PY" --update "$@" > /dev/null; }
  $ printf '%s\n' 'Two lines.' '' '  $ printf "构造函数 #1\n\033[0m\n"' '  out of date' > lines.t
  $ update lines.t
  transcript: took the new output into lines.t

Where an expected line still matches, as a (glob) or (re) line does, it stays
as it is, and only what differs comes in:

  $ printf '%s\n' '  $ echo kept; echo new' '  k*t (glob)' '  old' > patterns.t
  $ update patterns.t
  transcript: took the new output into patterns.t
  $ cat patterns.t
    $ echo kept; echo new
    k*t (glob)
    new

(Shown with cram's mark of an escaped line spelt out, since cram would read
the mark in this transcript's own output.)

  $ sed 's/ (esc)$/ [escaped]/' lines.t
  Two lines.
  
    $ printf "构造函数 #1\n\033[0m\n"
    构造函数 #1
    \x1b[0m [escaped]
  $ "$RUNNER" lines.t
  .
  # Ran 1 tests, 0 skipped, 0 failed.

A program that could not be run is a fault to mend, not an output to keep: a
program that is not found (127) or cannot be started (126) leaves the
transcript as it was, and says why.

  $ printf '%s\n' '  $ no-such-program' > missing.t
  $ printf '%s\n' '  $ touch program' '  $ ./program' > not-executable.t
  $ for t in missing.t not-executable.t; do cp "$t" "$t.before"; update "$t"; echo "status $?"; cmp "$t" "$t.before"; done
  transcript: missing.t left as it was: a program could not be run:
    *: line *: no-such-program: command not found (glob)
    [127]
  status 1
  transcript: not-executable.t left as it was: a program could not be run:
    *: line *: ./program: Permission denied (glob)
    [126]
  status 1

A build's record names, for each transcript, its test, its file, its form (in
a build with English lines, its English form), the folder of programs it
asks for, and its environment; and the build's programs by folder. Here a record of two: a
transcript whose English form runs with the TESTDIR of the transcript it came
from, and an exercise's target, which --programs-in runs with a folder of
programs of its own first, and --update with its model solution's.

  $ mkdir source form solution
  $ printf '%s\n' '  $ basename "$TESTDIR"; echo "$SETTING"' '  source' '  set' > form/here.t
  $ printf '%s\n' '  $ greet' '  hello' > target.t
  $ printf '#!/bin/sh\necho hello\n' > solution/greet
  $ chmod +x solution/greet
  $ cat > record.json <<EOF
  > {"python": [], "tools": ["basename"], "build": "", "config": "", "encoding": "UTF-8",
  >  "language": "English", "build_tools": {}, "emulator": [],
  >  "programs": {"programs": [], "solution": ["$PWD/solution/greet"]},
  >  "transcripts": [
  >   ["t.here", "$PWD/source/here.t", "$PWD/form/here.t", "", "SETTING=set"],
  >   ["t.target", "$PWD/target.t", "$PWD/target.t", "solution"]]}
  > EOF
  $ for test in t.here t.target; do $PYTHON "$TRANSCRIPT_PY" --manifest record.json --test $test; done
  .
  # Ran 1 tests, 0 skipped, 0 failed.
  .
  # Ran 1 tests, 0 skipped, 0 failed.

A build with English trace lines updates no transcript, which would then hold
English lines where it holds Chinese.

  $ $PYTHON "$TRANSCRIPT_PY" --manifest record.json --update target.t
  transcript: a build with English trace lines updates no transcript: it renders each from the Chinese lines it holds; update it in a Chinese build
  [2]
  $ sed -i 's/"language": "English"/"language": "Chinese"/' record.json
  $ printf '%s\n' '  $ greet' '  hi' > target.t
  $ $PYTHON "$TRANSCRIPT_PY" --manifest record.json --update target.t > /dev/null
  transcript: took the new output into target.t
  $ cat target.t
    $ greet
    hello

The runner refuses what would take the wrong program's output in:
--programs-in with --update, which chooses the programs itself, and a
folder of programs it does not have; and a new output comes in only with
--update: cram's own -i is refused.

  $ "$RUNNER" --update --programs-in start "$SOURCE_DIR/exercises/swap/swap.t"
  transcript: --update runs each transcript's own programs; give no --programs-in
  [2]
  $ "$RUNNER" --programs-in nowhere lines.t
  transcript: --programs-in takes a folder of this build's programs: start or solution
  [2]
  $ $PYTHON "$TRANSCRIPT_PY" -i lines.t
  transcript: what it does not take: -i (take a new output in with --update)
  [2]

A transcript that checks nothing fails, where cram alone would pass it: one
whose commands are not indented as commands (here by a tab), an empty one,
and one that a command ends by exiting with 80, which cram takes for a skip.

  $ printf 'Prose.\n\t$ true\n' > tab.t
  $ : > empty.t
  $ printf '  $ exit 80\n' > skip.t
  $ for t in tab.t empty.t skip.t; do "$RUNNER" "$t" > /dev/null 2>&1; echo "$t: status $?"; done
  tab.t: status 1
  empty.t: status 1
  skip.t: status 1
  $ "$RUNNER" tab.t > /dev/null
  transcript: tab.t checked nothing: it has no command, or a command exited with status 80, which cram takes for a skip
  [1]

It uses cram 0.7's own cram.test, and replaces its _needescape. A cram
without them runs nothing here, and says so.

  $ mkdir -p other/cram
  $ echo 'def main(args): return 0' > other/cram/__init__.py
  $ touch other/cram/_diff.py other/cram/_test.py
  $ PYTHONPATH=other $PYTHON "$TRANSCRIPT_PY" lines.t
  transcript: this Python has no cram 0.7, whose cram.test and cram._test._needescape it uses (Debian: python3-cram)
  [2]
