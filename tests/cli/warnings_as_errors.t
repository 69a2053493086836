This build treats the project's warnings as errors (its preset turns on
COUNTED_STRING_WARNINGS_AS_ERRORS), so a program of the project's with a
warning in it does not build: here one that declares a variable it never
uses, built with the options that every target of the project gets.

  $ cmake --build "$BUILD_DIR" --target counted-string-warning-probe > build.log 2>&1
  [1]
  $ grep -o "error: unused variable .unused." build.log
  error: unused variable 'unused'
