An exercise's starting program is checked against the target too
(exercises.<name>.start, with the test properties in
exercises/start_differs.cmake): it must run, end with status 0 as the
target's commands do, and not yet write what the target shows. Here the
target asks `greet` for "hello", and a project of one such test checks a
starting program `greet` of one shell command.

  $ mkdir programs project
  $ printf '%s\n' '  $ greet' '  hello' > greet.t
  $ cat > project/CMakeLists.txt <<EOF
  > cmake_minimum_required(VERSION 3.25)
  > project(start NONE)
  > enable_testing()
  > include("$START_DIFFERS")
  > add_test(NAME start COMMAND $PYTHON "$TRANSCRIPT_PY" "$PWD/greet.t")
  > set_tests_properties(start PROPERTIES \${COUNTED_STRING_START_DIFFERS}
  >   ENVIRONMENT "PATH=$PWD/programs:$PATH")
  > EOF
  $ cmake -S project -B build > /dev/null
  $ start() {
  >   if [ -n "$1" ]; then printf '#!/bin/sh\n%s\n' "$1" > programs/greet; chmod +x programs/greet; fi
  >   ctest --test-dir build > log 2>&1
  >   echo "status $?: $(grep -o 'Passed\|Required regular expression not found\|Error regular expression found' log)"
  > }

A starting program that runs and writes something else passes; one that
already writes the target, one that fails with a status of its own, and one
that is not there at all do not.

  $ start 'echo goodbye'
  status 0: Passed
  $ start 'echo hello'
  status 8: Required regular expression not found
  $ start 'echo goodbye; exit 3'
  status 8: Error regular expression found
  $ rm programs/greet
  $ start ''
  status 8: Error regular expression found

A target that checks nothing gives no difference to read, and is no start
either.

  $ printf 'Prose alone.\n' > greet.t
  $ start 'echo goodbye'
  status 8: Error regular expression found
