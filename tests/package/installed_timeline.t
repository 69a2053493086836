The timeline, installed into a prefix of its own, starts from there and draws
what the timeline in the build tree draws, byte for byte.

  $ printf '%s\n' '-- a copy' '构造函数 #1' '复制构造函数执行... #2 ← #1' > run.trace
  $ "$BINDIR/counted-string-timeline" --text < run.trace > installed.out
  $ counted-string-timeline --text < run.trace | cmp - installed.out
  $ grep -c '●──▶c' installed.out
  1
