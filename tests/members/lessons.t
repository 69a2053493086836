The lessons that teach a rule of the special members say so in the words of
counted-string-members' table, in a paragraph that names it: each state and
each quoted reason there is one the table gives for the lesson's own program.

  $ cd "$SOURCE_DIR"
  $ for lesson in declared_move member_copy noexcept_move rule_of_five rule_of_zero; do
  >   counted-string-members "lessons/$lesson.cpp" > "$OLDPWD/table" || echo "$lesson: no table"
  >   awk -v RS= '/counted-string-members/' "lessons/$lesson.t" | tr '\n' ' ' > "$OLDPWD/words"
  >   test -s "$OLDPWD/words" || echo "$lesson: no paragraph in the table's words"
  >   { grep -o '"[^"]*"' "$OLDPWD/words" | tr -d '"'; grep -oE '(user-provided|defaulted|deleted|implicit|implicitly-deleted|not-declared|usable|noexcept|may throw)' "$OLDPWD/words"; } |
  >     while IFS= read -r said; do tr '\n' ' ' < "$OLDPWD/table" | tr -s ' ' | grep -qF -- "$said" || echo "$lesson: the table does not say \"$said\""; done
  > done
