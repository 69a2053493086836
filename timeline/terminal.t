Typed on a terminal, with no trace given, each program says what it waits
for, and reads until Ctrl-D (here the terminal's first and only input):

  $ $PYTHON -c 'import os, pty, subprocess, sys
  > main, side = pty.openpty()
  > os.write(main, b"\x04")
  > sys.exit(subprocess.run(sys.argv[1:], stdin=side).returncode)' counted-string-timeline
  counted-string-timeline: reading a trace on standard input, a terminal: end it with Ctrl-D, or give the program's output, as `PROGRAM | counted-string-timeline`
  counted-string-timeline: the trace is empty
  [1]

  $ $PYTHON -c 'import os, pty, subprocess, sys
  > main, side = pty.openpty()
  > os.write(main, b"\x04")
  > sys.exit(subprocess.run(sys.argv[1:], stdin=side).returncode)' counted-string-profile
  counted-string-profile: reading a trace on standard input, a terminal: end it with Ctrl-D, or give the program's output, as `PROGRAM | counted-string-profile`
  counted-string-profile: the trace is empty
  [1]
