The demo, installed into a prefix of its own, starts from there and prints
what the demo in the build tree prints, byte for byte. (A shared build's demo
finds the library relative to itself, through its run path.)

  $ "$BINDIR/counted-string-demo" > installed.out
  $ counted-string-demo | cmp - installed.out
