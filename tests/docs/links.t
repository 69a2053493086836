Every link of the docs to a file of the tree leads to one that exists, so a
lesson or an exercise that the docs name by its link is there: a renamed or
removed one fails here; and a link to a heading (#...) names a heading of its
file, as the heading's text gives it: lower case, spaces as hyphens, other
marks left out. (Links to a web address are not files.)

  $ cd "$SOURCE_DIR"
  $ headings() { sed -n 's/^#\{1,6\} //p' "$1" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'; }
  $ grep -o '](\([^)]*\))' *.md docs/*.md exercises/*/*.md | sed 's/:](/ /; s/)$//' |
  > while read -r doc target; do
  >   case $target in *:*) continue ;; esac
  >   file=${target%%#*}
  >   file=$(dirname "$doc")/${file:-$(basename "$doc")}
  >   if [ ! -e "$file" ]; then echo "$doc: no $target"; continue; fi
  >   case $target in
  >     *#*) headings "$file" | grep -qx -- "${target#*#}" || echo "$doc: no heading $target" ;;
  >   esac
  > done
