# Runs transcripts with cram, as the project's tests run them:
#
#   python3 transcript.py [--update] [CRAM OPTION...] FILE.t...
#
# The transcripts' shell is bash with pipefail, so a program that fails inside
# a pipe still shows its status. It reads its commands from a file, not from
# its standard input, which is closed: so no program a command runs can read
# the commands that follow, and a program reads only the input its command
# gives it. A failed transcript's output is kept in cram's temporary folder,
# not beside the transcript. cram writes an output line that holds bytes
# outside ASCII escaped (`\xe6\x9e\x84 (esc)`), both in its diffs and in the
# output it keeps; here a line that is valid UTF-8 text is written as the text
# it is, and only control characters and bytes that are not UTF-8 are escaped.
# (A line written either way matches the same output.)
#
# cram passes a transcript that checks nothing: an empty file, one whose
# commands are not indented as commands, or one that a command ends early by
# exiting with status 80 (cram's "skipped"). Here each of those fails.
#
# --update writes each transcript's new output into it, where it differs from
# what the transcript holds, and keeps each (glob) or (re) line that still
# matches; unless the new output shows a program that could not be run
# (status 126 or 127, "not found"), which is a fault to mend, not an output
# to keep.
#
# In a build with English trace lines, COUNTED_STRING_RENDERED names the
# list of the transcripts it renders into English, each the path of the
# Chinese one, a tab, and the path of its English form: a form runs with the
# TESTDIR of the transcript it was made from. Such a build updates no
# transcript, which would then hold English lines where it holds Chinese.
import importlib
import os
import re
import shutil
import sys
import tempfile

import cram


def _module(name):
    """cram's own module `name`, or None where this cram has none."""
    try:
        return importlib.import_module("cram." + name)
    except ImportError:
        return None


_diff, _main, _test = (_module(name) for name in ("_diff", "_main", "_test"))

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


def _sources():
    """The transcripts that this build's English forms were made from, by the
    forms' paths."""
    path = os.environ.get("COUNTED_STRING_RENDERED")
    if not path:
        return {}
    with open(path, "rb") as file:
        pairs = [line.rstrip(b"\n").split(b"\t") for line in file if b"\t" in line]
    return {english: source for source, english in pairs}


_source = [None]  # the transcript that the one running was made from, if any


def _execute(execute):
    """Wraps cram's `execute` so that the shell reads its commands from a file
    and its standard input is closed, and an English form's TESTDIR is its
    source's."""

    def run(args, stdin=None, **kwargs):
        if _source[0] is not None and kwargs.get("env") is not None:
            kwargs["env"]["TESTDIR"] = os.fsdecode(os.path.dirname(_source[0]))
        if args[-1:] != ["-"] or stdin is None:
            return execute(args, stdin=stdin, **kwargs)
        with tempfile.NamedTemporaryFile(prefix="commands-", dir=os.environ.get("CRAMTMP")) as script:
            script.write(stdin)
            script.flush()
            return execute(args[:-1] + [script.name], stdin=b"", **kwargs)

    return run


_checked_nothing = []
_differing = {}  # path: (expected lines, actual lines), for --update


def _checking_runtests(runtests):
    """Wraps cram's runner so that a transcript that checked nothing is noted,
    a differing output is kept in cram's temporary folder, where cram removes
    it, and noted for --update, and an English form runs with its source's
    TESTDIR."""
    sources = _sources()

    def run(paths, tmpdir, *args, **kwargs):
        for number, (path, test) in enumerate(runtests(paths, tmpdir, *args, **kwargs)):

            def checked(test=test, path=path):
                _source[0] = sources.get(os.path.abspath(path))
                refout, postout, diff = test()
                commands = [line for line in refout or [] if line.startswith(b"  $ ")]
                if postout is None or not commands:
                    _checked_nothing.append(path.decode(errors="replace"))
                if diff:
                    _differing[path] = (refout, postout)
                return refout, postout, diff

            yield os.path.join(tmpdir, b"%d-" % number + os.path.basename(path)), checked

    return run


def _update(path):
    """Writes the new output of the transcript at `path`, if it differed, into
    it; False if that output shows a program that could not be run."""
    if path not in _differing:
        return True
    expected, actual = _differing[path]
    old = {line.rstrip(b"\n") for line in expected if _not_run(line.rstrip(b"\n"))}
    new = [line.rstrip(b"\n") for line in actual
           if _not_run(line.rstrip(b"\n")) and line.rstrip(b"\n") not in old]
    if new:
        lines = "\n".join(line.decode(errors="replace") for line in new)
        print(f"transcript.py: {path.decode(errors='replace')} left as it was: a program could not "
              f"be run:\n{lines}", file=sys.stderr)
        return False
    # The new output where it differs; where an expected line still matches,
    # as a (glob) or (re) line does, that line as it stands.
    matcher = _diff._SequenceMatcher(None, expected, actual,
                                     matchers=[_diff.esc, _diff.glob, _diff.regex])
    merged = []
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        merged += expected[i1:i2] if tag == "equal" else actual[j1:j2]
    with open(path, "wb") as file:
        file.write(b"".join(merged))
    print(f"transcript.py: took the new output into {path.decode(errors='replace')}",
          file=sys.stderr)
    return True


def main(args):
    hooks = {"cram._test._needescape": (_test, "_needescape"),
             "cram._test.execute": (_test, "execute"),
             "cram._main.runtests": (_main, "runtests"),
             "cram._diff._SequenceMatcher": (_diff, "_SequenceMatcher")}
    missing = [name for name, (module, hook) in hooks.items()
               if module is None or not hasattr(module, hook)]
    if missing:
        print(f"transcript.py: this cram ({cram.__file__}) has no {', '.join(missing)}, which "
              "keep UTF-8 readable, close the programs' input, fail a transcript that checks "
              "nothing and update transcripts", file=sys.stderr)
        return 2
    update = "--update" in args
    args = [arg for arg in args if arg != "--update"]
    if any(arg in ("--interactive", "--yes") or re.fullmatch(r"-[A-Za-z]*[iy][A-Za-z]*", arg)
           for arg in args):
        print("transcript.py: take a new output in with --update", file=sys.stderr)
        return 2
    if os.environ.get("COUNTED_STRING_RENDERED") and update:
        print("transcript.py: a build with English trace lines updates no transcript: it "
              "renders each from the Chinese lines it holds; update it in a Chinese build",
              file=sys.stderr)
        return 2
    _test._needescape = _needs_escape
    _test.execute = _execute(_test.execute)
    _main.runtests = _checking_runtests(_main.runtests)
    os.environ.pop("CRAM", None)
    bash = shutil.which("bash") or "/bin/bash"
    status = cram.main(["--shell=" + bash, "--shell-opts=-o pipefail"] + args)
    for path in _checked_nothing:
        print(f"transcript.py: {path} checked nothing: it has no command, or a command "
              "exited with status 80, which cram takes for a skip", file=sys.stderr)
    if _checked_nothing:
        return 1
    if update and status == 1:  # 1: some output differs
        refused = [path for path in list(_differing) if not _update(path)]
        return 1 if refused else 0
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
