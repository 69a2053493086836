#!/bin/sh
# Runs a Windows program under its emulator and gives what it wrote with the
# line ends of a POSIX program, so that one transcript holds for both:
#
#   sh windows_text_mode.sh EMULATOR... PROGRAM [ARGUMENT...]
#
# The Windows C runtime writes standard output and standard error in text
# mode, CR LF at each line end. Both are taken whole, each CR LF is given as
# LF, and the exit status is the program's. Any other line end (a bare LF, a
# CR elsewhere, a last line without one) is reported and fails the run with
# status 125, so the program's bytes are still checked exactly.
set -u
dir=$(mktemp -d) || exit 125
trap 'rm -rf "$dir"' EXIT

"$@" >"$dir/out" 2>"$dir/err"
status=$?

for stream in out err; do
  tr -d '\r' <"$dir/$stream" >"$dir/$stream.lf"
  if ! sed 's/$/\r/' "$dir/$stream.lf" | cmp -s - "$dir/$stream"; then
    echo "windows_text_mode.sh: a line end on std$stream is not CR LF" >&2
    status=125
  fi
done
cat "$dir/out.lf"
cat "$dir/err.lf" >&2
exit "$status"
