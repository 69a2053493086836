The lecture's table (docs/teaching.md) says what each lesson teaches, and
where it says that a statement copies or moves, it says so in words that
its lesson's transcript can hold it to: "`STATEMENT` copies", "moves" or
"neither copies nor moves", of a type where it names one ("copies a
`String`", and more of them joined by "and"). STATEMENT is one of the
lesson's `-- ` lines, the type one of its `== ` sections, and a statement
copies where one of its runs writes a copy's line and no move's: here each
claim is held to the lines of its lesson's run, as its transcript shows them.

  $ cd "$SOURCE_DIR"
  $ claims() {
  >   awk -F '|' '/^\| [0-9]+ \| \[`[A-Za-z0-9_]+`\]/ {
  >     lesson = $3; sub(/^ \[`/, "", lesson); sub(/`\].*/, "", lesson)
  >     rest = $5
  >     while (match(rest, /`[^`]+` (neither copies nor moves|copies|moves)/)) {
  >       seg = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
  >       statement = seg; sub(/^`/, "", statement); sub(/` (neither copies nor moves|copies|moves)$/, "", statement)
  >       verb = seg; sub(/^`[^`]*` /, "", verb)
  >       for (;;) {
  >         type = ""
  >         if (match(rest, /^ an? `[^`]+`/)) { type = substr(rest, RSTART, RLENGTH); sub(/^ an? `/, "", type); sub(/`$/, "", type); rest = substr(rest, RLENGTH + 1) }
  >         print lesson "\t" statement "\t" verb "\t" type
  >         if (!match(rest, /^,? and (copies|moves)/)) break
  >         verb = substr(rest, RSTART, RLENGTH); sub(/^,? and /, "", verb); rest = substr(rest, RLENGTH + 1)
  >       }
  >     }
  >   }' "$1"
  > }
  $ holds() {
  >   awk -F '\t' -v lesson="$1" -v statement="$2" -v verb="$3" -v type="$4" '
  >     /^  \$ / { ++command; next }
  >     command != 1 || !/^  / { next }
  >     /^  == / { section = substr($0, 6); next }
  >     /^  -- / { if (copies || moves || now) check(); now = substr($0, 6) == statement && (type == "" || section == type); copies = moves = 0; next }
  >     /^  (复制构造函数执行|operator=执行)\.\.\./ { ++copies }
  >     /^  (移动构造函数执行|operator=移动执行)\.\.\./ { ++moves }
  >     function check() {
  >       if (!now) return
  >       found = 1
  >       if ((verb == "copies" && copies && !moves) || (verb == "moves" && moves && !copies) ||
  >           (verb == "neither copies nor moves" && !copies && !moves)) held = 1
  >     }
  >     END {
  >       check()
  >       what = "`" statement "` " verb (type == "" ? "" : " a `" type "`")
  >       if (!found) print lesson ": no `-- " statement "` " (type == "" ? "" : "in its `== " type "` ") "in its run, of which the lecture says " what
  >       else if (!held) print lesson ": the lecture says " what ", which its run does not show"
  >     }' "lessons/$1.t"
  > }
  $ claims docs/teaching.md > "$OLDPWD/claims"
  $ while IFS='	' read -r lesson statement verb type; do holds "$lesson" "$statement" "$verb" "$type"; done < "$OLDPWD/claims"

Every lesson that shows a copy or a move has such a claim:

  $ cut -f 1 "$OLDPWD/claims" | sort -u | tr '\n' ' '
  copy_and_swap declared_move elision initialise_or_assign member_copy noexcept_move pass_by_value return_by_value rule_of_five rule_of_zero self_and_chained swap value_categories vector_growth  (no-eol)

And a claim that its run does not hold fails here: the lecture made to say
that `std::swap` copies a MovableString.

  $ sed 's/`std::swap(a, b);` moves a `MovableString`/`std::swap(a, b);` copies a `MovableString`/' docs/teaching.md > "$OLDPWD/wrong.md"
  $ claims "$OLDPWD/wrong.md" | grep -F swap | while IFS='	' read -r lesson statement verb type; do holds "$lesson" "$statement" "$verb" "$type"; done
  swap: the lecture says `std::swap(a, b);` copies a `MovableString`, which its run does not show
