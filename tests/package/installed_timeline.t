The timeline, installed into a prefix of its own, starts from there and draws
what the timeline in the build tree draws, byte for byte.

  $ printf '%s\n' '-- a copy' '构造函数 #1' '复制构造函数执行... #2 ← #1' > run.trace
  $ "$BINDIR/counted-string-timeline" --text < run.trace > installed.out
  $ counted-string-timeline --text < run.trace | cmp - installed.out
  $ grep -c '●──▶c' installed.out
  1

The profile is installed beside it, and counts the same trace from there:

  $ "$BINDIR/counted-string-profile" --csv run.trace
  counted-string-profile: the trace names no line of code, so this counts by statement, its `-- ` lines: run the program with COUNTED_STRING_SOURCE_LINES=1, built with -g, for a count by line
  statement,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends
  -- a copy,1,1,0,0,0,0,0,0
