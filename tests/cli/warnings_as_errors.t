This build treats the project's warnings as errors (its preset turns on
COUNTED_STRING_WARNINGS_AS_ERRORS), so a program of the project's with a
warning in it does not build: here one that declares a variable it never
uses, built in a folder of its own with the options this build gives every
target of the project, and its compiler.

  $ cmake -S "$TESTDIR/warning_probe" -B probe -DCOUNTED_STRING_SOURCE_DIR="$SOURCE_DIR" -DCOUNTED_STRING_WARNINGS=ON -DCOUNTED_STRING_WARNINGS_AS_ERRORS="$WARNINGS_AS_ERRORS" > configure.log 2>&1
  $ cmake --build probe > build.log 2>&1
  [1]
  $ grep -o "error: unused variable .unused." build.log
  error: unused variable 'unused'
