An exercise's starting program is checked against the target too
(exercises.<name>.start, with exercises/start_differs.cmake): it must run,
end with status 0 as the target's commands do, and not yet write what the
target shows. Here the target asks `greet` for "hello", and `start` writes a
starting program `greet` of one shell command and checks it.

  $ mkdir programs
  $ printf '%s\n' '  $ greet' '  hello' > greet.t
  $ start() {
  >   if [ -n "$1" ]; then printf '#!/bin/sh\n%s\n' "$1" > programs/greet; chmod +x programs/greet; fi
  >   cmake -DRUNNER="$RUNNER" -DPROGRAMS="$PWD/programs" -DTRANSCRIPT="$PWD/greet.t" -P "$START_DIFFERS" > log 2>&1
  >   echo "status $?: $(grep -o 'differs from the target, as it should\|already reaches the target\|did not run [a-z ]*' log | head -n 1)"
  > }

A starting program that runs and writes something else passes; one that
already writes the target, one that fails with a status of its own, and one
that is not there at all do not.

  $ start 'echo goodbye'
  status 0: differs from the target, as it should
  $ start 'echo hello'
  status 1: already reaches the target
  $ start 'echo goodbye; exit 3'
  status 1: did not run as it should
  $ rm programs/greet
  $ start ''
  status 1: did not run as it should

A target that checks nothing gives no difference to read, and is no start
either.

  $ printf 'Prose alone.\n' > greet.t
  $ start 'echo goodbye'
  status 1: did not run to a difference
