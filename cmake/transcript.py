# Runs transcripts with cram, as the project's tests run them:
#
#   python3 transcript.py [CRAM OPTION...] FILE.t...
#
# The transcripts' shell is bash with pipefail, so a program that fails inside
# a pipe still shows its status. cram writes an output line that holds bytes
# outside ASCII escaped (`\xe6\x9e\x84 (esc)`), both in its diffs and in the
# lines that `-i` takes into a file; here a line that is valid UTF-8 text is
# written as the text it is, and only control characters and bytes that are
# not UTF-8 are escaped. (A line written either way matches the same output.)
#
# cram passes a transcript that checks nothing: an empty file, one whose
# commands are not indented as commands, or one that a command ends early by
# exiting with status 80 (cram's "skipped"). Here each of those fails.
import re
import shutil
import sys

import cram
from cram import _main, _test

_control = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]").search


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


def main(args):
    # A cram without these hooks still runs every transcript, only with escapes
    # and without the check that each one checks something.
    if hasattr(_test, "_needescape"):
        _test._needescape = _needs_escape
    if hasattr(_main, "runtests"):
        _main.runtests = _checking_runtests(_main.runtests)
    bash = shutil.which("bash") or "/bin/bash"
    status = cram.main(["--shell=" + bash, "--shell-opts=-o pipefail"] + args)
    for path in _checked_nothing:
        print(f"transcript.py: {path} checked nothing: it has no command, or a command "
              "exited with status 80, which cram takes for a skip", file=sys.stderr)
    return status or (1 if _checked_nothing else 0)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
