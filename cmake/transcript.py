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
import re
import shutil
import sys

import cram
from cram import _test

_control = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]").search


def _needs_escape(line):
    if _control(line):
        return True
    try:
        line.decode("utf-8")
    except UnicodeDecodeError:
        return True
    return False


def main(args):
    # A cram without this hook still runs every transcript, only with escapes.
    if hasattr(_test, "_needescape"):
        _test._needescape = _needs_escape
    bash = shutil.which("bash") or "/bin/bash"
    return cram.main(["--shell=" + bash, "--shell-opts=-o pipefail"] + args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
