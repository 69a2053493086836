# What exercises.<name>.start asks of its transcript's run, with the starting
# programs first on its PATH: a difference from the target, in cram's words
# ("@@"), and none of the signs that a program did not run as it should: a
# status of its own ("[N]": the targets' commands all end with status 0), a
# shell's complaint, or a transcript that checked nothing. These test
# properties decide it, from the output alone: whatever the status, a
# transcript that passes shows no difference.
set(COUNTED_STRING_START_DIFFERS
  PASS_REGULAR_EXPRESSION "\n@@ "
  FAIL_REGULAR_EXPRESSION "\n\\+  \\[[0-9]+\\]\n|command not found|No such file|checked nothing")
