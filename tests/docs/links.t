Every link of the docs to a file of the tree leads to one that exists, so a
lesson or an exercise that the docs name by its link is there: a renamed or
removed one fails here. (Links to a web address, and the part of a link that
names a heading, are not files.)

  $ cd "$SOURCE_DIR"
  $ grep -o '](\([^)]*\))' *.md docs/*.md | sed 's/:](/ /; s/)$//; s/#.*//' |
  > while read -r doc target; do
  >   case $target in '' | *:*) continue ;; esac
  >   test -e "$(dirname "$doc")/$target" || echo "$doc: no $target"
  > done
