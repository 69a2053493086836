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
