The lesson book (`cmake --build --preset dev --target lesson-book`) is a
page for each lesson in the build folder's book/, opened from its file, with
no server and no network. Here a real browser, headless Chromium, opens
every page: each must show its lesson's source, its trace with each line
read out in English, and its timeline, which the page's own script finds
laid out with a row for each string of the trace, and no script on it may
fail. shallow_copy's run holds no trace line to read out, and its page no
timeline, which its script must find empty. Only what is amiss is printed: a
page that is missing, or one that fails a check.

  $ cat > look.sh <<'EOF'
  > page=$1 name=$(basename "$1" .html)
  > sandbox=
  > [ "$(id -u 2>/dev/null || echo "$EUID")" = 0 ] && sandbox=--no-sandbox
  > "$CHROMIUM" --headless $sandbox --disable-gpu --disable-quic --no-first-run \
  >   --disable-background-networking --disable-component-update --disable-sync \
  >   --user-data-dir="$PWD/profile-$name" --enable-logging=stderr --v=0 --dump-dom "file://$page" \
  >   > "$name.dom" 2> "$name.log"
  > for part in source trace timeline; do
  >   grep -q "<section id=\"$part\">" "$name.dom" || echo "$name: no $part"
  > done
  > lines=$(sed -n '/<pre><code>/,/<\/code><\/pre>/p' "$name.dom" | wc -l)
  > [ "$lines" = $(($(wc -l < "$SOURCE_DIR/lessons/$name.cpp") + 1)) ] || echo "$name: its source is not there line by line"
  > strings=$(sed -n '/<section id="trace">/,/<\/section>/p' "$name.dom" | grep -o '#[0-9]*' | sort -u | wc -l)
  > want="drawn, $strings rows"
  > grep -q '<td class="english">[^<]' "$name.dom" || want="empty, 0 rows"
  > grep -q "data-timeline=\"$want\"" "$name.dom" || echo "$name: its timeline is not $want"
  > [ $name = shallow_copy ] || grep -q '<td class="english">[^<]' "$name.dom" || echo "$name: no line of its trace is read out"
  > grep '#[0-9]*</td><td class="english"></td>' "$name.dom" | sed "s/^/$name: not read out: /"
  > grep ':CONSOLE' "$name.log" | sed "s/^/$name: /"
  > exit 0
  > EOF
  $ for page in "$BOOK"/*.html; do [ "${page##*/}" = index.html ] || printf '%s\0' "$page"; done |
  > xargs -0 -n 1 -P 4 bash look.sh

The index links every page, and there is a page for every lesson.

  $ for page in "$BOOK"/*.html; do name=$(basename "$page" .html); [ $name = index ] || grep -q "href=\"$name.html\"" "$BOOK/index.html" || echo "$name: not in the index"; done
  $ for source in "$SOURCE_DIR"/lessons/*.cpp; do name=$(basename "$source" .cpp); test -e "$BOOK/$name.html" || echo "$name: no page"; done
