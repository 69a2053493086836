The installed package, version 1.0.0, keeps its version rule: a project that
asks for version 1.0, or for 1 alone, gets it, while one that asks for a
version of another major number, older or newer, or for a newer minor
version, finds none.

  $ for want in 1.0 1 1.0.0 0.9 1.1 2.0; do
  >   if cmake -S "$TESTDIR/version" -B "want-$want" -DWANT="$want" -DCMAKE_PREFIX_PATH="$PREFIX" > "want-$want.log" 2>&1; then
  >     echo "$want: $(grep -o 'found counted_string .*' "want-$want.log")"
  >   else
  >     echo "$want: $(grep -o 'compatible with requested version "[^"]*"' "want-$want.log")"
  >   fi
  > done
  1.0: found counted_string 1.0.0
  1: found counted_string 1.0.0
  1.0.0: found counted_string 1.0.0
  0.9: compatible with requested version "0.9"
  1.1: compatible with requested version "1.1"
  2.0: compatible with requested version "2.0"

A later minor version still answers a request for 1.0: here the installed
version file, as a 1.1.0 would install it.

  $ mkdir newer
  $ sed 's/"1\.0\.0"/"1.1.0"/' "$CMAKE_PACKAGE_DIR/counted_string-config-version.cmake" > newer/counted_string-config-version.cmake
  $ : > newer/counted_string-config.cmake
  $ cmake -S "$TESTDIR/version" -B newer-build -DWANT=1.0 -Dcounted_string_DIR="$PWD/newer" 2>&1 | grep -o 'found counted_string .*'
  found counted_string 1.1.0

The package records the language and the encoding of the library's trace
lines, as a program linked with it finds them in what it writes:

  $ counted-string-facts | grep '^trace lines: ' > written
  $ grep -o 'trace lines: .*' want-1.0.log | diff written -
