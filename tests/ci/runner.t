Each build writes a runner, `transcript`, that runs a transcript as its tests
do, this one among them. Its shell runs with pipefail, so a program that fails
inside a pipe still shows its status:

  $ false | cat
  [1]

The build's programs on its PATH, `cmake` among them, read nothing from the
shell's standard input, which holds the commands that cram sends it:

  $ cmake -E env cat <<< typed

Besides them, its PATH holds a fixed set of tools, and nothing else: a
program installed on the machine, as the Python that runs cram is, is not
found.

  $ python3 -c pass
  /usr/bin/bash: line *: python3: command not found (glob)
  [127]

With --take-in the runner builds first, then takes each program's new output
into its transcript; here transcript.py, which does the taking in, runs
alone. A line of UTF-8 text comes in as that text; only a control character,
or a byte that is not UTF-8, comes in escaped.

  $ take_in() { COUNTED_STRING_GLOSSARY= $PYTHON "$TRANSCRIPT_PY" --take-in "$@" > /dev/null; }
  $ printf '%s\n' 'Two lines.' '' '  $ printf "构造函数 #1\n\033[0m\n"' '  out of date' > lines.t
  $ take_in lines.t
  transcript.py: took the new output into lines.t

Where an expected line still matches, as a (glob) or (re) line does, it stays
as it is, and only what differs comes in:

  $ printf '%s\n' '  $ echo kept; echo new' '  k*t (glob)' '  old' > patterns.t
  $ take_in patterns.t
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
  $ for t in missing.t not-executable.t; do cp "$t" "$t.before"; take_in "$t"; echo "status $?"; cmp "$t" "$t.before"; done
  transcript.py: missing.t left as it was: a program could not be run:
    /usr/bin/bash: line *: no-such-program: command not found (glob)
    [127]
  status 1
  transcript.py: not-executable.t left as it was: a program could not be run:
    /usr/bin/bash: line *: ./program: Permission denied (glob)
    [126]
  status 1

A build with English trace lines runs the same transcripts: there, the
transcripts' iconv reads each English line at the end of a line as the
Chinese one that the glossary pairs it with, and leaves other lines alone.
Such a build takes no output in, which would hold English lines.

  $ printf '%s\n' 'text constructor' 'first: operator[] const' 'move constructor #4 <- #3' 'swap #1 #2' 'a copy assignment, spelt out' |
  > $PYTHON "$TRANSCRIPT_PY" --to-chinese "$GLOSSARY"
  构造函数
  first: operator[]const执行
  移动构造函数执行... #4 ← #3
  swap执行 #1 #2
  a copy assignment, spelt out
  $ COUNTED_STRING_GLOSSARY="$GLOSSARY" $PYTHON "$TRANSCRIPT_PY" --take-in lines.t
  transcript.py: a build with English trace lines takes no output in: the transcripts hold the Chinese lines; take it in from a Chinese build
  [2]

The runner refuses what would take the wrong program's output in: an
exercise's target taken in with other transcripts at once, since the model
solutions share names with other programs; --programs-in with --take-in,
which chooses the programs itself; and a folder of programs it does not have.

  $ "$RUNNER" --take-in "$SOURCE_DIR/exercises/swap/swap.t" "$SOURCE_DIR/lessons/swap.t"
  transcript: take in an exercise's output apart from the other transcripts'
  [2]
  $ "$RUNNER" --take-in --programs-in start "$SOURCE_DIR/exercises/swap/swap.t"
  transcript: --take-in runs each transcript's own programs; give no --programs-in
  [2]
  $ "$RUNNER" --programs-in nowhere lines.t
  transcript: --programs-in takes a folder of this build's programs: start or solution
  [2]

A new output comes in only with --take-in: cram's own -i is refused, on its
own or among other short options.

  $ $PYTHON "$TRANSCRIPT_PY" -i -y lines.t
  transcript.py: take a new output in with --take-in
  [2]
  $ $PYTHON "$TRANSCRIPT_PY" -qi lines.t
  transcript.py: take a new output in with --take-in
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

Both checks, readable UTF-8 and taking output in hang on three hooks of cram
0.7. A cram without them runs nothing here, and says which are missing.

  $ mkdir -p other/cram
  $ echo 'def main(args): return 0' > other/cram/__init__.py
  $ touch other/cram/_main.py other/cram/_test.py
  $ PYTHONPATH=other $PYTHON "$TRANSCRIPT_PY" lines.t
  transcript.py: this cram (*) has no cram._test._needescape, cram._main.runtests, cram._diff._SequenceMatcher, which keep UTF-8 readable, fail a transcript that checks nothing and take output in (glob)
  [2]
