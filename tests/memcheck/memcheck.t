The memory checks run each program under valgrind's memcheck with the options
in $MEMCHECK, so that any block still allocated at exit is an error, even one
that a global pointer still reaches: here a program that keeps one block of
8 bytes fails with the status of an error, where memcheck's default would let
it pass. (--trace-children=yes lets valgrind follow the program through the
small script that starts it here.)

  $ eval "$MEMCHECK --trace-children=yes counted-string-keeps-a-block" 2> report
  [1]
  $ grep -o '8 bytes in 1 blocks are still reachable' report
  8 bytes in 1 blocks are still reachable
