The replay driver runs the fuzz target on inputs without libFuzzer, so that
any build replays the seed corpus: every file of corpus/, each checked against
the model, on String and on MovableString, and at the end how many inputs and
how many operations on each type it replayed. An input that breaks a rule
aborts it with the rule it broke.

  $ counted-string-fuzz-replay "$TESTDIR/corpus"
  replayed 8 inputs: 58 operations on String, 60 on MovableString

A path that gives nothing to replay fails the run rather than passing it: a
path that does not exist, and a folder with no files.

  $ counted-string-fuzz-replay "$TESTDIR/corpus" no-such-input
  counted-string-fuzz-replay: cannot read no-such-input: No such file or directory
  [1]
  $ mkdir empty
  $ counted-string-fuzz-replay empty
  counted-string-fuzz-replay: nothing to replay in empty
  [1]

The replay compares each captured trace with the predicted one byte for byte:
predicted with one byte wrong (--mispredict), a trace of the same length
stops the run at its first check. (A shell of its own reports how the
replay ended, into the same file.)

  $ if sh -c 'counted-string-fuzz-replay --mispredict "$0"' "$TESTDIR/corpus" 2> err; then echo "no check failed"; fi
  $ grep -o 'the trace differs from the rules' err
  the trace differs from the rules
