The lines that COUNTED_STRING_SOURCE_LINES names are held against an oracle
of their own: gdb, which stops at each call of an operation that writes a
trace line and finds, on the stack as it sees it, the line of the
program's own code that called it (source_lines/oracle.py). Each program
names, line for line, the lines that gdb finds: here the cases of
source_lines.t, built plain and optimised, and lessons whose lines come from
a vector's growth, ends of scopes and of temporaries, the members of a
class, swaps and moves of every kind. (gdb reads file names in UTF-8, so
that a folder named in any language does.)

  $ cd "$SOURCE_DIR"
  $ check() {
  >   ORACLE="$OLDPWD/$1.oracle" COUNTED_STRING_SOURCE_LINES=1 LC_ALL=C.UTF-8 gdb -batch -x tests/cli/source_lines/oracle.py --args "$(command -v "$1")" > "$OLDPWD/$1.out" 2> "$OLDPWD/$1.err"
  >   counted-string-trace places < "$OLDPWD/$1.out" > "$OLDPWD/$1.named"
  >   if ! test -s "$OLDPWD/$1.oracle"; then echo "$1: gdb saw no call"; cat "$OLDPWD/$1.err"; fi
  >   diff "$OLDPWD/$1.oracle" "$OLDPWD/$1.named" > "$OLDPWD/$1.diff" || { echo "$1 names other lines than gdb finds:"; cat "$OLDPWD/$1.diff"; }
  > }
  $ for program in counted-string-source-lines-O0 counted-string-source-lines-O2 vector_growth lifetimes \
  >   member_copy rule_of_zero swap value_categories copy_and_swap return_by_value noexcept_move; do
  >   check $program
  > done
