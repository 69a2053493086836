`windows_text_mode.sh` starts each Windows program of the transcripts under
wine and gives what it wrote with LF line ends. It runs whatever command it
is given, so here `printf` and `sh -c` stand in for wine and the program, and
their bytes are exactly the ones they are told to write.

Lines that end in CR LF, on standard output and on standard error, come out
ending in LF, standard output first, and the exit status is the program's.
No output at all is no line at all, and passes too.

  $ sh "$WINDOWS_TEXT_MODE" printf 'one\r\ntwo\r\n'
  one
  two
  $ sh "$WINDOWS_TEXT_MODE" sh -c 'printf "out\r\n"; printf "err\r\n" >&2; exit 3'
  out
  err
  [3]
  $ sh "$WINDOWS_TEXT_MODE" true

Any other line end fails the run with status 125, whatever the program's own
status, and names the stream; the output is still given, without its CRs: a
bare LF, a CR inside a line, a last line without a line end, and a bare LF on
standard error.

  $ sh "$WINDOWS_TEXT_MODE" printf 'one\r\ntwo\n'
  windows_text_mode.sh: a line end on stdout is not CR LF
  one
  two
  [125]
  $ sh "$WINDOWS_TEXT_MODE" printf 'one\rtwo\r\n'
  windows_text_mode.sh: a line end on stdout is not CR LF
  onetwo
  [125]
  $ sh "$WINDOWS_TEXT_MODE" printf 'one\r\ntwo'
  windows_text_mode.sh: a line end on stdout is not CR LF
  one
  two (no-eol)
  [125]
  $ sh "$WINDOWS_TEXT_MODE" sh -c 'printf "out\r\n"; printf "err\n" >&2; exit 3'
  windows_text_mode.sh: a line end on stderr is not CR LF
  out
  err
  [125]
