Each row of CI promises what its build is, in its line of promises.md, which
is written by hand: here the build's facts must be those. A program built as
the project's programs are says what it was built with and what the library
writes, and ctest says which tests the build does not run (a group none of
whose tests run as `group.*`). A test that this machine cannot run, for a
tool it lacks or its path, is no part of the promise: a user's build runs
without it, and in CI its group's test <group>.machine fails.

  $ row() {
  >   awk -F '[[:space:]]*[|][[:space:]]*' -v row="\`$ROW\`" '
  >     /^\|/ && !names { for (i = 2; i < NF; ++i) name[i] = $i; names = 1 }
  >     $2 == row { for (i = 3; i < NF; ++i) { gsub("`", "", $i); print name[i] ": " $i } }
  >   ' "$TESTDIR/promises.md"
  > }
  $ disabled() { ctest --test-dir "$BUILD_DIR" -N "$@" | sed -n 's/^ *Test *#[0-9]*: \(.*\) (Disabled)$/\1/p'; }
  $ disabled -L '^machine$' > machine
  $ ctest --test-dir "$BUILD_DIR" -N | sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p' > tests
  $ not_run() {
  >   disabled | grep -vxF -f machine | awk -F . '
  >     NR == FNR { ++all[$1]; next }
  >     { ++off[$1]; names[$1] = names[$1] " " $0 }
  >     END { for (g in off) if (off[g] == all[g]) print g ".*"; else print substr(names[g], 2) }
  >   ' tests - | tr ' ' '\n' | sort | awk '{ printf "%s%s", (NR > 1 ? ", " : ""), $0 }'
  > }
  $ { COUNTED_STRING_SOURCE_LINES=1 counted-string-facts 2> /dev/null; echo "not run: $(not_run)"; } > facts
  $ row | diff - facts
