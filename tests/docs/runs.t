The docs' words about what a program writes are held to a run of it, where
each line names the line of code that wrote it (COUNTED_STRING_SOURCE_LINES).

The README's table of the demo's lines: each group of lines, "N" or "N to
M", is written by the statement beside it in app/main.cpp, or by "`main`
itself" where the table says so; the groups follow one another from the
first line to the last, which is the transcript's count of lines.

  $ cd "$SOURCE_DIR"
  $ counted-string-demo > "$OLDPWD/plain"
  $ COUNTED_STRING_SOURCE_LINES=1 counted-string-demo | counted-string-trace places --every-line > "$OLDPWD/places"
  $ sed -n 's/^| \([0-9]*\)\( to \([0-9]*\)\)\{0,1\} | `\(.*\)` | \(.*\) |$/\1|\3|\4|\5/p' README.md |
  > while IFS='|' read -r from to statement runs; do
  >   line=$(grep -nF -- "$statement" app/main.cpp | cut -d : -f 1)
  >   test -n "$line" || echo "no statement $statement in app/main.cpp"
  >   sed -n "${from},${to:-$from}p" "$OLDPWD/places" | while read -r place; do
  >     case $place in
  >       -) case $runs in '`main` itself'*) ;; *) echo "a line of main's own among $from to $to, not $runs" ;; esac ;;
  >       "app/main.cpp:$line") ;;
  >       *) echo "$place among $from to $to, not app/main.cpp:$line, $statement" ;;
  >     esac
  >   done
  >   test "$from" = $((${last:-0} + 1)) || echo "line $from follows line ${last:-0}"
  >   last=${to:-$from}; echo "$last" > "$OLDPWD/last"
  > done
  $ test "$(cat "$OLDPWD/last")" = "$(wc -l < "$OLDPWD/plain")" || echo "the table ends before the run"
  $ grep -o 'prints the [0-9]*-line transcript' README.md
  prints the 22-line transcript
  $ wc -l < "$OLDPWD/plain"
  22

The README's table of options gives each option of CMakeLists.txt its
default there.

  $ sed -n 's/^| `\(COUNTED_STRING_[A-Z_]*\)` | `\{0,1\}\([^`|]*\)`\{0,1\} | .*/\1 \2/p' README.md > "$OLDPWD/documented"
  $ tr '\n' ' ' < CMakeLists.txt | grep -o '\(option\|set\)(COUNTED_STRING_[A-Z_]* *\("[^"]*" *\)\{1,2\}[^ )]*' |
  >   sed -E 's/^option\(([A-Z_]+) +"[^"]*" +(.*)$/\1 \2/; s/^set\(([A-Z_]+) +"([^"]*)" +CACHE$/\1 \2/; s/\$\{PROJECT_IS_TOP_LEVEL\}/ON at top level/' |
  >   grep -vxF -f "$OLDPWD/documented"
  [1]

docs/types.md's code: each block is built as a program of its own, the
statements in `main`, each on its line of the block, and each line's
comment says what that line writes: its trace lines in order ("A then 5 ×
B", or with commas), or "writes nothing"; a remark after ";" says more, and
"at the end:" is what the strings' ends write as `main` closes.

  $ mkdir -p "$OLDPWD/types"
  $ awk -v out="$OLDPWD/types" '/^```cpp$/ { ++n; k = 0; code = 1; next }
  >   code && /^```$/ { code = 0; for (i = 1; i <= k && line[i] ~ /^(#.*)?$/; ++i) ;
  >     line[i - 1] = "int main() {"; file = out "/" n ".cpp"
  >     for (i = 1; i <= k; ++i) print line[i] > file; print "}" > file; next }
  >   code { line[++k] = $0 }' docs/types.md
  $ ls "$OLDPWD/types"
  1.cpp
  2.cpp
  $ cat > "$OLDPWD/types/CMakeLists.txt" <<'EOF'
  > cmake_minimum_required(VERSION 3.25)
  > project(types LANGUAGES CXX)
  > find_package(counted_string CONFIG REQUIRED)
  > foreach(block IN ITEMS 1 2)
  >   add_executable(block${block} ${block}.cpp)
  >   target_link_libraries(block${block} PRIVATE counted_string::counted_string)
  >   target_compile_options(block${block} PRIVATE -g)
  > endforeach()
  > EOF
  $ cmake -S "$OLDPWD/types" -B "$OLDPWD/types/build" -G "$CMAKE_GENERATOR" -DCMAKE_PREFIX_PATH="$BUILD_DIR" > "$OLDPWD/log" 2>&1 || cat "$OLDPWD/log"
  $ cmake --build "$OLDPWD/types/build" > "$OLDPWD/log" 2>&1 || cat "$OLDPWD/log"
  $ cd "$OLDPWD/types"
  $ for block in 1 2; do
  >   awk '{ comment = $0; if (!sub(/^[^\/]*\/\/ */, "", comment)) comment = ""
  >     if (sub(/^at the end: */, "", comment)) { ends = comment; next }
  >     if (/^}$/) comment = ends
  >     sub(/;.*/, "", comment)
  >     if (comment ~ /writes nothing$/) next
  >     n = split(comment, items, /,? then |, /)
  >     for (i = 1; i <= n; ++i) {
  >       times = 1; item = items[i]
  >       if (match(item, /^[0-9]+ × /)) { times = substr(item, 1, RLENGTH - 4) + 0; item = substr(item, RLENGTH + 1) }
  >       for (t = 0; t < times; ++t) if (item != "") print FNR "\t" item
  >     }
  >   }' $block.cpp > $block.promised
  >   build/block$block | iconv -f "$TRACE_ENCODING" -t UTF-8 > $block.written
  >   COUNTED_STRING_SOURCE_LINES=1 build/block$block | counted-string-trace places --every-line | sed 's/^[^:]*://' |
  >     awk -v written=$block.written '{ getline line < written } !/^-$/ { print $0 "\t" line }' > $block.ran
  >   diff $block.promised $block.ran || echo "docs/types.md's block $block says other lines than its run writes"
  > done
