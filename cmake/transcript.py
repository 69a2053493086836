# Runs transcripts with cram, as the project's tests run them:
#
#   python3 transcript.py [--take-in] [CRAM OPTION...] FILE.t...
#
# The transcripts' shell is bash with pipefail, so a program that fails inside
# a pipe still shows its status. cram writes an output line that holds bytes
# outside ASCII escaped (`\xe6\x9e\x84 (esc)`), both in its diffs and in the
# output it keeps; here a line that is valid UTF-8 text is written as the text
# it is, and only control characters and bytes that are not UTF-8 are escaped.
# (A line written either way matches the same output.)
#
# cram passes a transcript that checks nothing: an empty file, one whose
# commands are not indented as commands, or one that a command ends early by
# exiting with status 80 (cram's "skipped"). Here each of those fails.
#
# --take-in writes each transcript's new output into it, unless the new output
# shows a program that could not be run (status 126 or 127, "not found"), which
# is a fault to mend, not an output to keep.
import os
import re
import shutil
import sys

import cram
from cram import _main, _test

_control = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]").search
_not_run = re.compile(rb"^  (\[12[67]\]|.*(: not found|: command not found|: Permission denied))$").match


def _needs_escape(line):
    if _control(line):
        return True
    try:
        line.decode("utf-8")
    except UnicodeDecodeError:
        return True
    return False


_checked_nothing = []


def _checking_runtests(runtests):
    """Wraps cram's runner so that a transcript that checked nothing is noted."""

    def run(*args, **kwargs):
        for path, test in runtests(*args, **kwargs):

            def checked(test=test, path=path):
                refout, postout, diff = test()
                commands = [line for line in refout or [] if line.startswith(b"  $ ")]
                if postout is None or not commands:
                    _checked_nothing.append(path.decode(errors="replace"))
                return refout, postout, diff

            yield path, checked

    return run


def _take_in(path):
    """Takes the output that cram kept beside `path`, if any, into it; False if
    that output shows a program that could not be run."""
    kept = path + ".err"
    if not os.path.exists(kept):
        return True
    with open(path, "rb") as file:
        old = {line for line in file.read().splitlines() if _not_run(line)}
    with open(kept, "rb") as file:
        new = [line for line in file.read().splitlines() if _not_run(line) and line not in old]
    if new:
        os.remove(kept)
        lines = "\n".join(line.decode(errors="replace") for line in new)
        print(f"transcript.py: {path} left as it was: a program could not be run:\n{lines}",
              file=sys.stderr)
        return False
    os.replace(kept, path)
    print(f"transcript.py: took the new output into {path}", file=sys.stderr)
    return True


def main(args):
    hooks = {"cram._test._needescape": (_test, "_needescape"),
             "cram._main.runtests": (_main, "runtests")}
    missing = [name for name, (module, hook) in hooks.items() if not hasattr(module, hook)]
    if missing:
        print(f"transcript.py: this cram ({cram.__file__}) has no {', '.join(missing)}, which "
              "keeps UTF-8 readable and fails a transcript that checks nothing", file=sys.stderr)
        return 2
    take_in = "--take-in" in args
    args = [arg for arg in args if arg != "--take-in"]
    if any(arg in ("-i", "--interactive", "-y", "--yes") for arg in args):
        print("transcript.py: take a new output in with --take-in", file=sys.stderr)
        return 2
    _test._needescape = _needs_escape
    _main.runtests = _checking_runtests(_main.runtests)
    os.environ.pop("CRAM", None)
    bash = shutil.which("bash") or "/bin/bash"
    status = cram.main(["--shell=" + bash, "--shell-opts=-o pipefail"] + args)
    for path in _checked_nothing:
        print(f"transcript.py: {path} checked nothing: it has no command, or a command "
              "exited with status 80, which cram takes for a skip", file=sys.stderr)
    if _checked_nothing:
        return 1
    if take_in and status == 1:  # 1: some output differs
        refused = [path for path in args if path.endswith(".t") and not _take_in(path)]
        return 1 if refused else 0
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
