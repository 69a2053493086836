`.ci/run` runs the docs' blocks, then the rows, then the contributor's
blocks, each list through `.ci/run-blocks`, with COUNTED_STRING_CI set, so
that a test this machine cannot run fails rather than being skipped, and a
time limit for every block. Here it runs in a copy of the tree whose
run-blocks only says what it was given (each row by its name) and with what
setting, with no machine to install: apt-get, npm and wine do nothing.

  $ mkdir -p tree/.ci tree/docs bin
  $ cp "$SOURCE_DIR/.ci/run" tree/.ci/run
  $ touch tree/README.md tree/docs/teaching.md
  $ cat > tree/.ci/run-blocks <<'EOF'
  > #!/bin/sh
  > settings="(CI: ${COUNTED_STRING_CI-unset}, limit: ${RUN_BLOCKS_TIME_LIMIT-unset} s)"
  > case $* in
  >   *rows.md) echo "the rows $settings"; sed -n 's/^cmake --workflow --preset \(.*\)/row \1/p' "$1"; exit "${ROWS_STATUS:-0}" ;;
  >   *) echo "run-blocks $* $settings" ;;
  > esac
  > EOF
  $ chmod +x tree/.ci/run-blocks
  $ for tool in apt-get npm wineboot wineserver; do printf '#!/bin/sh\n' > bin/$tool; chmod +x bin/$tool; done
  $ env -u COUNTED_STRING_CI -u RUN_BLOCKS_TIME_LIMIT PATH="$PWD/bin:$PATH" bash tree/.ci/run > ran
  $ cat ran
  run-blocks README.md docs/teaching.md (CI: 1, limit: 900 s)
  the rows (CI: 1, limit: 900 s)
  row dev-rest
  row dev-english
  row sanitize
  row libcxx
  row cxx20
  row mingw
  row aarch64
  row i686
  row bench
  run-blocks --skip bash .ci/run CONTRIBUTING.md (CI: 1, limit: 900 s)

Every workflow preset of the tree runs, as a row or in a block of the README
or the other docs, which the rows leave out:

  $ sed -n 's/^row //p' ran > run
  $ for doc in "$SOURCE_DIR"/README.md "$SOURCE_DIR"/docs/*.md; do
  >   sed -n '/^```sh$/,/^```$/s/.*cmake --workflow --preset \([a-z0-9-]*\).*/\1/p' "$doc"
  > done >> run
  $ (cd "$SOURCE_DIR" && cmake --workflow --list-presets) | sed -n 's/^  "\(.*\)".*/\1/p' | sort > presets
  $ sort -u run | grep -xF -f presets | diff presets -

A row that fails fails the run, which stops there:

  $ ROWS_STATUS=1 PATH="$PWD/bin:$PATH" bash tree/.ci/run | tail -n 1
  row bench
  [1]
