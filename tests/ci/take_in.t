Each build writes a runner that runs a transcript as its tests do. With
cram's -i, it takes a program's new output into the transcript, and a line
of UTF-8 text comes in as that text; only a control character, or a byte
that is not UTF-8, comes in escaped.

A transcript whose expected output is out of date:

  $ printf '%s\n' 'Two lines.' '' '  $ printf "构造函数 #1\n\033[0m\n"' '  out of date' > lines.t

Taking the new output in reports the difference, as a failure, and writes
the output into the file. (Shown here with cram's mark of an escaped line
spelt out, since cram would read the mark in this transcript's own output.)

  $ "$RUNNER" -i -y lines.t > /dev/null
  [1]
  $ sed 's/ (esc)$/ [escaped]/' lines.t
  Two lines.
  
    $ printf "构造函数 #1\n\033[0m\n"
    构造函数 #1
    \x1b[0m [escaped]

The next run passes:

  $ "$RUNNER" lines.t
  .
  # Ran 1 tests, 0 skipped, 0 failed.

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
