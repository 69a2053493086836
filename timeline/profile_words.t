The profile of a real program: counted-string-word-count reads the
project's licence, keeps a MovableString for each of its words in a vector,
counts them in a map and sorts them by count. Its trace names the line of
its code that caused each line, relative to the folder it runs in:

  $ cd "$SOURCE_DIR" && COUNTED_STRING_SOURCE_LINES=1 counted-string-word-count LICENSE > "$OLDPWD/words.trace"; cd "$OLDPWD"
  $ grep -v ' @ ' words.trace | head -n 3
  171 words, 96 of them different
  15 the
  9 or

The profile counts what the trace says, line by line: the same counts come
from the trace by another route, awk over its lines in English words, each
trace line counted under the place it ends in, or, for a line that a class's
member wrote, FILE:M from :N, under the statement N that called it.

  $ iconv -f "$TRACE_ENCODING" -t UTF-8 words.trace > utf8.trace
  $ counted-string-trace english utf8.trace english.trace
  $ awk -F ' @ ' 'NF > 1 {
  >   words = $1; sub(/ #.*/, "", words)
  >   column = words ~ /^(default|text) constructor$/ ? "builds" : words == "copy constructor" ? "copies" \
  >     : words == "operator[] const" ? "reads" : words == "move constructor" ? "moves" \
  >     : words == "copy assignment" ? "copy_assignments" : words == "move assignment" ? "move_assignments" \
  >     : words == "swap" ? "swaps" : words == "destructor" ? "ends" : ""
  >   place = $NF; if (sub(/ from :/, " ", place)) { split(place, at, " "); sub(/:[0-9]+$/, ":" at[2], at[1]); place = at[1] }
  >   if (column != "") n[place " " column]++
  > } END { for (k in n) print k, n[k] }' english.trace | sort > by-awk
  $ counted-string-profile --csv words.trace | awk -F , 'NR == 1 { for (k = 3; k <= 10; k++) name[k] = $k; next }
  >   { for (k = 3; k <= 10; k++) if ($k != 0) print $1 ":" $2, name[k], $k }' | sort > by-profile
  $ diff by-awk by-profile && wc -l < by-profile | awk '$1 > 8 { print "more than 8 counts, the same" }'
  more than 8 counts, the same

Its map copies each word the first time it counts it, and reads the
characters of each copy (its columns as wide as the run's places need):

  $ counted-string-profile --source "$SOURCE_DIR" words.trace | grep -F '++counts[word];' | tr -s ' '
   0 96 588 0 0 0 0 0 timeline/word_count.cpp:66 ++counts[word];

With --copy, it makes one copy more of each word as it counts them: the
difference of the two profiles names the lines of that copy and of its
end, and no other.

  $ cd "$SOURCE_DIR" && COUNTED_STRING_SOURCE_LINES=1 counted-string-word-count LICENSE --copy > "$OLDPWD/copied.trace"; cd "$OLDPWD"
  $ counted-string-profile --diff words.trace copied.trace --source "$SOURCE_DIR"
  builds copies reads moves copy= move= swaps ends  place                       code
       0   +171  +869     0     0     0     0    0  timeline/word_count.cpp:68  const counted::MovableString copy(word);
       0      0     0     0     0     0     0 +171  timeline/word_count.cpp:70  }
