Each build writes a runner, `transcript`, that runs a transcript as its tests
do, this one among them. Its shell runs with pipefail, so a program that fails
inside a pipe still shows its status:

  $ false | cat
  [1]

The shell reads its commands from a file, and its standard input is closed:
so a program reads only the input that its command gives it, never the
commands that follow.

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

The runner builds first (where the tests start it, they have built), and
with --update takes each program's new output into its transcript; here
transcript.py, which does the updating, runs alone. A line of UTF-8 text
comes in as that text; only a control character, or a byte that is not
UTF-8, comes in escaped.

  $ update() { COUNTED_STRING_RENDERED= $PYTHON "$TRANSCRIPT_PY" --update "$@" > /dev/null; }
  $ printf '%s\n' 'Two lines.' '' '  $ printf "构造函数 #1\n\033[0m\n"' '  out of date' > lines.t
  $ update lines.t
  transcript.py: took the new output into lines.t

Where an expected line still matches, as a (glob) or (re) line does, it stays
as it is, and only what differs comes in:

  $ printf '%s\n' '  $ echo kept; echo new' '  k*t (glob)' '  old' > patterns.t
  $ update patterns.t
  transcript.py: took the new output into patterns.t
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
  transcript.py: missing.t left as it was: a program could not be run:
    *: line *: no-such-program: command not found (glob)
    [127]
  status 1
  transcript.py: not-executable.t left as it was: a program could not be run:
    *: line *: ./program: Permission denied (glob)
    [126]
  status 1

A build with English trace lines runs each transcript of the tree in the
English form that it renders from it, with the TESTDIR of the transcript it
came from, as the list in $COUNTED_STRING_RENDERED pairs them; and it updates
no transcript, which would then hold English lines where it holds Chinese.

  $ mkdir source form
  $ printf '%s\n' '  $ basename "$TESTDIR"' '  source' > form/here.t
  $ printf '%s\t%s\n' "$PWD/source/here.t" "$PWD/form/here.t" > forms
  $ COUNTED_STRING_RENDERED=forms $PYTHON "$TRANSCRIPT_PY" form/here.t
  .
  # Ran 1 tests, 0 skipped, 0 failed.
  $ COUNTED_STRING_RENDERED=forms $PYTHON "$TRANSCRIPT_PY" --update lines.t
  transcript.py: a build with English trace lines updates no transcript: it renders each from the Chinese lines it holds; update it in a Chinese build
  [2]

The runner refuses what would take the wrong program's output in: an
exercise's target updated with other transcripts at once, since the model
solutions share names with other programs; --programs-in with --update,
which chooses the programs itself; and a folder of programs it does not have.

  $ "$RUNNER" --update "$SOURCE_DIR/exercises/swap/swap.t" "$SOURCE_DIR/lessons/swap.t"
  transcript: update an exercise's output apart from the other transcripts'
  [2]
  $ "$RUNNER" --update --programs-in start "$SOURCE_DIR/exercises/swap/swap.t"
  transcript: --update runs each transcript's own programs; give no --programs-in
  [2]
  $ "$RUNNER" --programs-in nowhere lines.t
  transcript: --programs-in takes a folder of this build's programs: start or solution
  [2]

A new output comes in only with --update: cram's own -i is refused, on its
own or among other short options.

  $ $PYTHON "$TRANSCRIPT_PY" -i -y lines.t
  transcript.py: take a new output in with --update
  [2]
  $ $PYTHON "$TRANSCRIPT_PY" -qi lines.t
  transcript.py: take a new output in with --update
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
  transcript.py: tab.t checked nothing: it has no command, or a command exited with status 80, which cram takes for a skip
  [1]

These checks hang on four hooks of cram 0.7. A cram without them runs
nothing here, and says which are missing.

  $ mkdir -p other/cram
  $ echo 'def main(args): return 0' > other/cram/__init__.py
  $ touch other/cram/_main.py other/cram/_test.py
  $ PYTHONPATH=other $PYTHON "$TRANSCRIPT_PY" lines.t
  transcript.py: this cram (*) has no cram._test._needescape, cram._test.execute, cram._main.runtests, cram._diff._SequenceMatcher, which keep UTF-8 readable, close the programs' input, fail a transcript that checks nothing and update transcripts (glob)
  [2]
