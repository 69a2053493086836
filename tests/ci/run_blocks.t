`.ci/run-blocks` runs the shell blocks of Markdown documents, as CI runs
those of README.md and CONTRIBUTING.md. Each case here writes a small
document into this folder and runs it.

A document whose blocks all pass. Each block runs in a shell of its own,
from the folder the runner was started in (the second block's `ls` finds the
document there, though the first went to /), with no standard input (`wc -c`
counts 0 bytes). For each block the runner shows where it starts and its
first line; then any "tests passed" lines, the last 12 lines of its standard
output (or, if it wrote none, the last 4 of its standard error), and its
time. The text block that directly follows the first block is its standard
output; one that follows prose is not compared. Blocks of other languages do
not run, nor does a shell block shown inside another fence, longer or of
tildes, nor inline code such as ```sh```.

  $ cat > pass.md <<'EOF'
  > # A document
  > 
  > ```sh
  > cd /
  > echo "in $PWD"
  > ```
  > 
  > ```text
  > in /
  > ```
  > 
  > ```sh
  > ls
  > wc -c
  > ```
  > 
  > ```sh
  > echo '100% tests passed, 0 tests failed out of 2'
  > printf '%s\n' {1..14}
  > ```
  > 
  > ```sh
  > printf '%s\n' {1..6} >&2
  > ```
  > 
  > Prose, so that this text block is not compared:
  > 
  > ```text
  > not compared
  > ```
  > 
  > ```cpp
  > int main() {}
  > ```
  > 
  > `````markdown
  > ```sh
  > touch ran
  > ```
  > `````
  > 
  > ~~~markdown
  > ```sh
  > touch ran
  > ```
  > ~~~
  > 
  > ```sh``` at the start of a line is inline code, not a fence.
  > EOF
  $ "$RUN_BLOCKS" pass.md
  
  ==== pass.md:3: cd /
  in /
  (* s) (glob)
  
  ==== pass.md:12: ls
  pass.md
  0
  (* s) (glob)
  
  ==== pass.md:17: echo '100% tests passed, 0 tests failed out of 2'
  100% tests passed, 0 tests failed out of 2
  3
  4
  5
  6
  7
  8
  9
  10
  11
  12
  13
  14
  (* s) (glob)
  
  ==== pass.md:22: printf '%s\n' {1..6} >&2
  3
  4
  5
  6
  (* s) (glob)
  
  run-blocks: 4 block(s) of pass.md ran as written, in * s (glob)
  $ ls
  pass.md

--print prints the blocks that would run, and runs none; --skip leaves out a
block that is exactly the text given (CI leaves out the block that runs CI
itself). Documents are read in the order given.

  $ printf '%s\n' '```sh' 'echo second document' '```' > more.md
  $ "$RUN_BLOCKS" --skip "printf '%s\n' {1..6} >&2" --print pass.md more.md
  cd /
  echo "in $PWD"
  ls
  wc -c
  echo '100% tests passed, 0 tests failed out of 2'
  printf '%s\n' {1..14}
  echo second document

Only a block that is exactly that text: one that merely holds it still runs.

  $ "$RUN_BLOCKS" --skip "echo second" --print more.md
  echo second document

A block fails when it fails: the runner shows its output and its text, and
runs no later block. Each case below is a document of one block with the
lines given, followed by a block that would print "next":

  $ block() {
  >   printf '%s\n' '```sh' "$@" '```' '' '```sh' 'echo next' '```' > block.md
  >   "$RUN_BLOCKS" block.md
  > }

A failing command; one that fails before the last line (errexit); one that
fails inside a pipe (pipefail); an unset variable (nounset).

  $ block 'ls no-such-file'
  
  ==== block.md:1: ls no-such-file
  *ls: cannot access 'no-such-file': No such file or directory (glob)
  run-blocks: this block of block.md:1 failed:
  ls no-such-file
  [1]
  $ block false 'echo after'
  
  ==== block.md:1: false
  run-blocks: this block of block.md:1 failed:
  false
  echo after
  [1]
  $ block 'false | cat'
  
  ==== block.md:1: false | cat
  run-blocks: this block of block.md:1 failed:
  false | cat
  [1]
  $ block 'echo "$no_such_variable"'
  
  ==== block.md:1: echo "$no_such_variable"
  *: line 1: no_such_variable: unbound variable (glob)
  run-blocks: this block of block.md:1 failed:
  echo "$no_such_variable"
  [1]

errexit lets a failure inside a && or || list pass, so such a list may only
be a block's last line, where its status is the block's; before it, the
block is refused and does not run.

  $ block 'false && true' 'echo after'
  
  ==== block.md:1: false && true
  run-blocks: this block of block.md:1 has && or || before its last line, where a failure would pass:
  false && true
  echo after
  [1]
  $ block 'ls no-such-file || echo ignored' 'echo after'
  
  ==== block.md:1: ls no-such-file || echo ignored
  run-blocks: this block of block.md:1 has && or || before its last line, where a failure would pass:
  ls no-such-file || echo ignored
  echo after
  [1]
  $ block 'echo first' 'false && echo last'
  
  ==== block.md:1: echo first
  first
  run-blocks: this block of block.md:1 failed:
  echo first
  false && echo last
  [1]
  $ block 'echo first' 'true && echo last'
  
  ==== block.md:1: echo first
  first
  last
  (* s) (glob)
  
  ==== block.md:6: echo next
  next
  (* s) (glob)
  
  run-blocks: 2 block(s) of block.md ran as written, in * s (glob)

A || list on the last line passes whatever its left side does, so it needs a
text block after it to show what it must print; and errexit does not stop at
a command negated with !, so neither is run.

  $ block 'false || echo ignored'
  
  ==== block.md:1: false || echo ignored
  run-blocks: this block of block.md:1 ends in a || list, which passes whatever its left side does, and no text block after it shows what it must print:
  false || echo ignored
  [1]
  $ block '! true' 'echo after'
  
  ==== block.md:1: ! true
  run-blocks: this block of block.md:1 negates a command with !, where errexit does not stop at a failure:
  ! true
  echo after
  [1]

A warning in the output fails the block, on standard output or standard
error, from the compiler or from CMake.

  $ block 'echo "main.cpp:3:7: warning: unused variable x [-Wunused-variable]"'
  
  ==== block.md:1: echo "main.cpp:3:7: warning: unused variable x [-Wunused-variable]"
  main.cpp:3:7: warning: unused variable x [-Wunused-variable]
  run-blocks: this block of block.md:1 warned
  [1]
  $ block 'echo "CMake Warning (dev) at CMakeLists.txt:1 (project):" >&2'
  
  ==== block.md:1: echo "CMake Warning (dev) at CMakeLists.txt:1 (project):" >&2
  CMake Warning (dev) at CMakeLists.txt:1 (project):
  run-blocks: this block of block.md:1 warned
  [1]
  $ block 'echo "CMake Deprecation Warning at CMakeLists.txt:1 (cmake_minimum_required):"'
  
  ==== block.md:1: echo "CMake Deprecation Warning at CMakeLists.txt:1 (cmake_minimum_required):"
  CMake Deprecation Warning at CMakeLists.txt:1 (cmake_minimum_required):
  run-blocks: this block of block.md:1 warned
  [1]

A block that runs longer than its time limit is stopped, with all that it
started, so the file that `sh` would write a second later never appears.

  $ RUN_BLOCKS_TIME_LIMIT=1 block "sh -c 'sleep 2; touch late'"
  
  ==== block.md:1: sh -c 'sleep 2; touch late'
  run-blocks: this block of block.md:1 ran longer than 1 s (RUN_BLOCKS_TIME_LIMIT) and was stopped:
  sh -c 'sleep 2; touch late'
  [1]
  $ sleep 2; test ! -e late

Stopping the runner stops its block, and all that the block started.

  $ printf '%s\n' '```sh' "sh -c 'touch started; sleep 2; touch late'" '```' > stop.md
  $ "$RUN_BLOCKS" stop.md & timeout 10 sh -c 'until test -e started; do sleep 0.1; done'; kill $!; wait $!
  
  ==== stop.md:1: sh -c 'touch started; sleep 2; touch late'
  run-blocks: stopped in the block of stop.md:1
  [130]
  $ sleep 2; test ! -e late

A text block that directly follows a block must be exactly its standard
output, byte for byte: here `one` and `two`, each on a line. The same, with
a note on standard error, passes; a changed line, an extra line or a missing
last newline fails.

  $ compare() {
  >   printf '%s\n' '```sh' "$1" '```' '' '```text' one two '```' > text.md
  >   "$RUN_BLOCKS" text.md
  > }
  $ compare "printf 'one\ntwo\n'; echo 'a note' >&2"
  
  ==== text.md:1: printf 'one\ntwo\n'; echo 'a note' >&2
  one
  two
  (* s) (glob)
  
  run-blocks: 1 block(s) of text.md ran as written, in * s (glob)
  $ compare "printf 'one\nTWO\n'"
  
  ==== text.md:1: printf 'one\nTWO\n'
  --- text block
  +++ standard output
  @@ -1,2 +1,2 @@
   one
  -two
  +TWO
  run-blocks: this block of text.md:1 does not print what the text after it shows
  [1]
  $ compare "printf 'one\ntwo\nthree\n'"
  
  ==== text.md:1: printf 'one\ntwo\nthree\n'
  --- text block
  +++ standard output
  @@ -1,2 +1,3 @@
   one
   two
  +three
  run-blocks: this block of text.md:1 does not print what the text after it shows
  [1]
  $ compare "printf 'one\ntwo'"
  
  ==== text.md:1: printf 'one\ntwo'
  --- text block
  +++ standard output
  @@ -1,2 +1,2 @@
   one
  -two
  +two
  \ No newline at end of file
  run-blocks: this block of text.md:1 does not print what the text after it shows
  [1]

A fence that a reader takes for a shell block runs only if it is exactly
```sh at the start of its line. Any other is refused, with where it is, and
then no block runs, not even the good one before it: each case below is a
document with a good block and then one fenced as given.

  $ fence() {
  >   printf '%s\n' '```sh' 'echo first' '```' '' "$1" 'echo second' "$2" > fence.md
  >   "$RUN_BLOCKS" fence.md
  > }
  $ fence '~~~sh' '~~~'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '~~~sh'
  [1]
  $ fence '```SH' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```SH'
  [1]
  $ fence '```shell-session' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```shell-session'
  [1]
  $ fence '``` bash' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '``` bash'
  [1]
  $ fence '  ```sh' '  ```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '  ```sh'
  [1]
  $ fence '````sh' '````'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '````sh'
  [1]
  $ fence '```sh title' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```sh title'
  [1]
  $ fence '```{.sh}' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```{.sh}'
  [1]
  $ fence '```sh{.line-numbers}' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```sh{.line-numbers}'
  [1]
  $ fence '```sh:setup.sh' '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```sh:setup.sh'
  [1]
  $ fence "$(printf '```sh\r')" '```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '```sh\\r' (esc)
  [1]
  $ fence '> ```sh' '> ```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '> ```sh'
  [1]
  $ fence '- ```sh' '  ```'
  run-blocks: fence.md:5: mark a shell block ```sh, at the start of its line with nothing after, or it is not run: '- ```sh'
  [1]

A fence in a list item or a block quote is still a fence, so the fences after
it pair as a reader sees them: here the list item's block of another
language is not run, and the shell block after it is.

  $ printf '%s\n' '- A list item:' '  ```cpp' '  int main() {}' '  ```' '' '```sh' 'echo after the list' '```' > list.md
  $ "$RUN_BLOCKS" list.md | grep -v '^([0-9]* s)$'
  
  ==== list.md:6: echo after the list
  after the list
  
  run-blocks: 1 block(s) of list.md ran as written, in * s (glob)

A block that directly follows a shell block is the output it must print,
fenced ```text, or another shell block; any other is refused, since its
reader would take it for output that nothing compares.

  $ printf '%s\n' '```sh' 'echo out' '```' '' '```txt' 'out' '```' > output.md
  $ "$RUN_BLOCKS" output.md
  run-blocks: output.md:5: a block right after a shell block is the output it must print, fenced ```text, or another shell block; put prose between them otherwise: '```txt'
  [1]

A block that is never closed is refused too, at the end of a document that
another follows, or of the last.

  $ printf '%s\n' '```sh' 'echo open' > open.md
  $ "$RUN_BLOCKS" open.md pass.md
  run-blocks: open.md:1: this block is never closed
  [1]
  $ "$RUN_BLOCKS" pass.md open.md
  run-blocks: open.md:1: this block is never closed
  [1]

Without a document, the runner says how to call it.

  $ "$RUN_BLOCKS"
  usage: run-blocks [--skip BLOCK] [--print] DOC...
  [2]
