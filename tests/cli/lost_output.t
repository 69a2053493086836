When its output cannot be written, the demo says so on standard error, with
the system's reason, and exits with status 1: a full device, a closed
standard output, and one open only for reading.

  $ counted-string-demo > /dev/full
  counted-string-demo: cannot write standard output: No space left on device
  [1]
  $ counted-string-demo >&-
  counted-string-demo: cannot write standard output: Bad file descriptor
  [1]
  $ counted-string-demo 1< /dev/null
  counted-string-demo: cannot write standard output: Bad file descriptor
  [1]

A pipe whose reader has gone ends it by SIGPIPE, as it ends other programs:
status 141, which is 128 + 13, and nothing on standard error. So that the
reader is surely gone before the demo writes, the pipe here is a named one,
and its only reader is closed before the demo starts.

  $ mkfifo pipe
  $ exec 3<> pipe 4> pipe 3<&-
  $ counted-string-demo >&4
  [141]
