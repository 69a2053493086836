`.ci/run-blocks` runs the shell blocks of Markdown documents, as CI runs
those of README.md and CONTRIBUTING.md. Each case here writes a small
document into this folder and runs it.

A document whose blocks all pass. Each block runs in a shell of its own,
from the folder the runner was started in (the second block's `ls` finds the
documents there, though the first went to /), with no standard input (`wc -c`
counts none of what is piped to the runner). For each block the runner shows
where it starts and its first line; then any "tests passed" lines, the last
12 lines of its standard output (or, if it wrote none, the last 4 of its
standard error), and its time. A text block directly after a shell block is
its standard output, byte for byte (standard error aside); one after prose is
not compared, and blocks of other languages do not run. A && or || list may
be a block's last line. Documents run in the order given; --skip leaves out
a block that is exactly the text given, not one that merely holds it.

  $ cat > pass.md <<'EOF'
  > # A document
  > 
  > ```sh
  > cd /
  > echo "in $PWD"
  > echo 'a note' >&2
  > ```
  > 
  > ```text
  > in /
  > ```
  > 
  > Blocks with prose between them:
  > 
  > ```sh
  > ls
  > wc -c
  > ```
  > 
  > A test summary:
  > 
  > ```sh
  > echo '100% tests passed, 0 tests failed out of 2'
  > printf '%s\n' {1..14}
  > ```
  > 
  > Standard error only:
  > 
  > ```sh
  > printf '%s\n' {1..6} >&2
  > ```
  > 
  > Lists on the last line:
  > 
  > ```sh
  > test -e pass.md && ls no-such-file 2>/dev/null || echo 'no such file'
  > ```
  > 
  > ```text
  > no such file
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
  > EOF
  $ printf '%s\n' '```sh' 'echo skipped' '```' '' 'Prose.' '' '```sh' 'echo skipped' 'echo but not this one' '```' > more.md
  $ echo 'typed ahead' | "$RUN_BLOCKS" --skip 'echo skipped' pass.md more.md
  
  ==== pass.md:3: cd /
  in /
  (* s) (glob)
  
  ==== pass.md:15: ls
  more.md
  pass.md
  0
  (* s) (glob)
  
  ==== pass.md:22: echo '100% tests passed, 0 tests failed out of 2'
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
  
  ==== pass.md:29: printf '%s\n' {1..6} >&2
  3
  4
  5
  6
  (* s) (glob)
  
  ==== pass.md:35: test -e pass.md && ls no-such-file 2>/dev/null || echo 'no such file'
  no such file
  (* s) (glob)
  
  ==== more.md:7: echo skipped
  skipped
  but not this one
  (* s) (glob)
  
  run-blocks: 6 block(s) of pass.md more.md ran as written, in * s (glob)

A block whose standard output is not its text block fails, with a diff for
the reader. Here only the last newline is missing:

  $ printf '%s\n' '```sh' "printf 'one\ntwo'" '```' '' '```text' one two '```' > text.md
  $ "$RUN_BLOCKS" text.md
  
  ==== text.md:1: printf 'one\ntwo'
  --- text block
  +++ standard output
  @@ -1,2 +1,2 @@
   one
  -two
  +two
  \ No newline at end of file
  run-blocks: this block of text.md:1 does not print the text block after it:
  printf 'one\ntwo'
  [1]

A block that fails stops the run: the runner shows its output, why it
failed, and its text, and runs no later block. `fails` runs a document of
one block with the lines given, followed by a block that would print
"next", and shows the runner's last message and its status.

  $ fails() {
  >   printf '%s\n' '```sh' "$@" '```' '' 'Prose.' '' '```sh' 'echo next' '```' > fail.md
  >   "$RUN_BLOCKS" fail.md > out 2>&1
  >   status=$?
  >   grep '^run-blocks:' out | tail -n 1
  >   return $status
  > }
  $ fails 'ls no-such-file'
  run-blocks: this block of fail.md:1 failed:
  [1]
  $ cat out
  
  ==== fail.md:1: ls no-such-file
  *ls: cannot access 'no-such-file': No such file or directory (glob)
  run-blocks: this block of fail.md:1 failed:
  ls no-such-file

A failure before the last line (errexit), in a pipe (pipefail), an unset
variable (nounset):

  $ fails false 'echo after'
  run-blocks: this block of fail.md:1 failed:
  [1]
  $ fails 'false | cat'
  run-blocks: this block of fail.md:1 failed:
  [1]
  $ fails 'echo "$no_such_variable"'
  run-blocks: this block of fail.md:1 failed:
  [1]

errexit lets a failure pass inside a && or || list, so such a list may only
be a block's last line, whose status is the block's; there, a || list passes
whatever its left side does, so it needs a text block after it; and errexit
never stops at a command negated with !. Such blocks do not run.

  $ fails 'false && true' 'echo after'
  run-blocks: this block of fail.md:1 has && or || before its last line, where errexit lets a failure pass:
  [1]
  $ fails 'ls no-such-file || true' 'echo after'
  run-blocks: this block of fail.md:1 has && or || before its last line, where errexit lets a failure pass:
  [1]
  $ fails 'echo first' 'false && echo last'
  run-blocks: this block of fail.md:1 failed:
  [1]
  $ fails 'false || echo ignored'
  run-blocks: this block of fail.md:1 ends in a || list, which passes whatever its left side does, and no text block after it shows what it prints:
  [1]
  $ fails '! true' 'echo after'
  run-blocks: this block of fail.md:1 negates a command with !, where errexit lets a failure pass:
  [1]

A warning fails the block, on standard output or standard error, from the
compiler or from CMake:

  $ fails 'echo "main.cpp:3:7: warning: unused variable x [-Wunused-variable]"'
  run-blocks: this block of fail.md:1 warned:
  [1]
  $ fails 'echo "CMake Warning (dev) at CMakeLists.txt:1 (project):" >&2'
  run-blocks: this block of fail.md:1 warned:
  [1]
  $ fails 'echo "CMake Deprecation Warning at CMakeLists.txt:1 (cmake_minimum_required):"'
  run-blocks: this block of fail.md:1 warned:
  [1]

A block that runs longer than its time limit is stopped, with all that it
started, so the file that `sh` would write a second later never appears.

  $ RUN_BLOCKS_TIME_LIMIT=1 fails "sh -c 'sleep 2; touch late'"
  run-blocks: this block of fail.md:1 ran longer than 1 s (RUN_BLOCKS_TIME_LIMIT) and was stopped:
  [1]
  $ sleep 2; test ! -e late

Stopping the runner stops its block, and all that the block started.

  $ printf '%s\n' '```sh' "sh -c 'touch started; sleep 2; touch late'" '```' > stop.md
  $ "$RUN_BLOCKS" stop.md & timeout 10 sh -c 'until test -e started; do sleep 0.1; done'; kill $!; wait $!
  
  ==== stop.md:1: sh -c 'touch started; sleep 2; touch late'
  run-blocks: stopped in the block of stop.md:1
  [130]
  $ sleep 2; test ! -e late

A fence opens a block with ``` and one of sh, text, cpp, cmake, json or
markdown, and closes it with ``` alone, at the very start of its line. Any
other line that starts with ``` or ~~~, in a quote or a list item too, is
refused, and nothing runs: not even the good block that comes first. So are
a block never closed, and a block other than text or sh right after a shell
block, which a reader would take for its output. `refused` runs a document of a good
block, prose, and the lines given.

  $ refused() {
  >   printf '%s\n' '```sh' 'touch ran' '```' '' 'Prose.' '' "$@" > refused.md
  >   "$RUN_BLOCKS" refused.md || echo "[$?]"
  >   test ! -e ran
  > }
  $ refused '~~~sh' 'echo x' '~~~'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '~~~sh'
  [1]
  $ refused '```bash' 'echo x' '```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```bash'
  [1]
  $ refused '```console' '$ echo x' '```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```console'
  [1]
  $ refused '```python' 'print(1)' '```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```python'
  [1]
  $ refused '```' 'echo x' '```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```'
  [1]
  $ refused '  ```sh' '  echo x' '  ```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '  ```sh'
  [1]
  $ refused '```sh title' 'echo x' '```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```sh title'
  [1]
  $ refused '````sh' 'echo x' '````'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '````sh'
  [1]
  $ refused '```sh``` at the start of a line'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '```sh``` at the start of a line'
  [1]
  $ refused '> ```sh' '> echo x' '> ```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '> ```sh'
  [1]
  $ refused '1. Step one:' '' '   ```sh' '   echo x' '   ```'
  run-blocks: refused.md:9: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '   ```sh'
  [1]
  $ refused '- ```sh' '  echo x' '  ```'
  run-blocks: refused.md:7: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line: '- ```sh'
  [1]
  $ refused '```markdown' '```sh' 'echo x' '```' '```'
  run-blocks: refused.md:8: a fence must be ```sh, ```text, ```cpp, ```cmake, ```json, ```markdown or ``` alone, at the start of its line (inside the block of line 7): '```sh'
  [1]
  $ refused '```sh' 'echo open'
  run-blocks: refused.md:7: this block is never closed
  [1]
  $ refused '```sh' 'echo x' '```' '' '```cpp' 'int main() {}' '```'
  run-blocks: refused.md:11: a block right after a shell block reads as its output; fence it as text, or put prose between them: '```cpp'
  [1]

A document left open is refused even when another follows it.

  $ printf '%s\n' '```sh' 'touch ran' > open.md
  $ "$RUN_BLOCKS" open.md pass.md
  run-blocks: open.md:1: this block is never closed
  [1]
  $ test ! -e ran

Without a document, the runner says how to call it.

  $ "$RUN_BLOCKS"
  usage: run-blocks [--skip BLOCK] DOC...
  [2]
