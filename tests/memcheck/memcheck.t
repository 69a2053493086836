The memory checks run each program under valgrind's memcheck with the options
in $MEMCHECK, so that any block still allocated at exit is an error, even one
that a global pointer still reaches: here a program that keeps one block of
8 bytes fails with the status of an error, where memcheck's default would let
it pass.

  $ eval "$MEMCHECK counted-string-keeps-a-block" 2> report
  [1]
  $ grep -o '8 bytes in 1 blocks are still reachable' report
  8 bytes in 1 blocks are still reachable

The thread checks run helgrind with the options in $HELGRIND, so that a data
race fails the program: here one whose two threads add to one counter with
no lock.

  $ eval "$HELGRIND counted-string-races" 2> report
  [1]
  $ grep -o 'Possible data race' report | sort -u
  Possible data race
