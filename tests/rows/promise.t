Each row of CI promises what its build is, and which tests it does not run,
in its line of promises.md, which is written by hand: here every row that
this build serves, each test preset whose build this is, is held to its
line. A program built as the project's programs are says what it was built
with and what the library writes; ctest says which tests each preset does
not run, left out by its filter or not run by the build (a group none of
whose tests run as `group.*`). A test that this machine cannot run, for a
tool it lacks or its path, counts as run where the preset would run it: a
user's build runs without it, and in CI its group's test <group>.machine
fails.

  $ cd "$SOURCE_DIR"
  $ names() { sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p'; }
  $ ctest --test-dir "$BUILD_DIR" -N -L '^machine$' | names > "$OLDPWD/machine"
  $ ctest --test-dir "$BUILD_DIR" -N | names | grep -v '[.]machine$' > "$OLDPWD/tests"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-facts 2> /dev/null > "$OLDPWD/facts"
  $ row() {
  >   awk -F '[[:space:]]*[|][[:space:]]*' -v row="\`$1\`" '
  >     /^\|/ && !names { for (i = 2; i < NF; ++i) name[i] = $i; names = 1 }
  >     $2 == row { for (i = 3; i < NF; ++i) { gsub("`", "", $i); print name[i] ": " $i } }
  >   ' "$promises"
  > }
  $ not_run() {
  >   { ctest --preset "$1" -N | grep -v '(Disabled)$' | names; ctest --preset "$1" -N | names | grep -xF -f "$OLDPWD/machine"; } |
  >   grep -vxF -f - "$OLDPWD/tests" | awk -F . '
  >     NR == FNR { ++all[$1]; next }
  >     { ++off[$1]; names[$1] = names[$1] " " $0 }
  >     END { for (g in off) if (off[g] == all[g]) print g ".*"; else print substr(names[g], 2) }
  >   ' "$OLDPWD/tests" - | tr ' ' '\n' | sort | awk '{ printf "%s%s", (NR > 1 ? ", " : ""), $0 }'
  > }
  $ holds() {
  >   promises=$1
  >   ctest --list-presets | sed -n 's/^  "\([^"]*\)".*/\1/p' | while read -r preset; do
  >   test "$(ctest --preset "$preset" -N 2> /dev/null | sed -n 1p)" = "Test project $BUILD_DIR" || continue
  >   { cat "$OLDPWD/facts"; echo "not run: $(not_run "$preset")"; } | diff -u --label "$preset as promised" --label "$preset as it is" <(row "$preset") - || echo "$preset breaks its promise"
  >   ctest --preset "$preset" -R '^$' > /dev/null 2>&1; test $? = 8 || echo "$preset passes with no test run (noTestsAction)"
  >   echo "$preset" >> "$OLDPWD/rows"
  > done
  > }
  $ holds "$TESTDIR/promises.md"

There is one such row at least, and a promise of a fact that the build does
not hold fails its row: here each row's language level made C++98.

  $ test -s "$OLDPWD/rows"
  $ sed 's/| C++[12][0-9] |/| C++98 |/' "$TESTDIR/promises.md" > "$OLDPWD/planted.md"
  $ holds "$OLDPWD/planted.md" | sed -n 's/^-\(C++: C++98\)$/\1 was promised/p; s/.* \(breaks its promise\)$/\1/p' | sort -u
  C++: C++98 was promised
  breaks its promise
