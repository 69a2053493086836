"""Runs transcripts: a transcript (FILE.t) reads like a terminal session, prose
and commands after "  $ ", each followed by exactly what it writes, and cram
checks it.

    transcript.py --manifest MANIFEST [--update] [--programs-in FOLDER] FILE.t...
    transcript.py --manifest MANIFEST --test NAME
    transcript.py [--update] FILE.t...

With the record of a build's transcripts, MANIFEST (transcripts.json, which
cmake/CountedStringTranscripts.cmake writes, and which the build folder's
`transcript` names), it runs each file as that build's tests run it, with the
facts the build recorded for it: the programs on its PATH, with a fixed set of tools and nothing
else; the environment its test gives it; its English form, in a build with
English lines. It builds first. --programs-in puts the programs of a folder
of their own first (an exercise's `start` or `solution`); --update takes each
program's new output into its transcript (an exercise's from its model
solution). With --manifest and --test, it runs one test's transcript, as the
build's tests do. With neither, it runs each file with the environment it is
given, as a handout's check does.

Each transcript runs in a fresh temporary folder, in bash with pipefail, so a
program that fails inside a pipe still shows its status; the shell reads its
commands from a file, and a program's standard input reads nothing. A
transcript that checks nothing (no command, or a command exits with 80,
cram's "skip") fails. A failed transcript leaves nothing beside it. --update
keeps each (glob) or (re) line that still matches, and refuses an output that
shows a program that could not be run (status 126 or 127, "not found"),
which is a fault to mend, not an output to keep; a build with English lines
updates nothing, since its transcripts are rendered from the Chinese ones.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

try:
    import cram
    from cram import _diff, _test
except ImportError:
    cram = None

# cram escapes every line that holds a byte outside ASCII, so a line of
# Chinese text shows as "\xe6\x9e\x84 (esc)" in a difference and in an
# updated transcript. Here only a control character or a byte that is not
# UTF-8 is escaped; a line written either way matches the same output.
_control = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]").search


def _needs_escape(line):
    try:
        line.decode("utf-8")
    except UnicodeDecodeError:
        return True
    return bool(_control(line))


# cram's shell reads its commands on its standard input, which every program
# it starts inherits, so a program that reads its input reads the commands
# that follow. This shell, with bash's builtins alone, first keeps them in the
# file it is given, and reads them from it with its standard input reading
# nothing.
def _shell(commands):
    bash = shutil.which("bash") or "/bin/bash"
    keep = ('while IFS= read -r line || [ -n "$line" ]; do printf "%s\\n" "$line"; done > "$0" && '
            f'exec {shlex.quote(bash)} -o pipefail "$0" < /dev/null')
    return [bash, "-c", keep, commands]


_not_run = re.compile(rb"^  (\[12[67]\]|.*(: not found|: command not found|: Permission denied))$").match


def fail(message, status=2):
    print(f"transcript: {message}", file=sys.stderr)
    sys.exit(status)


def _quote_script(folder, name, command, outer_path=False):
    """Writes folder/name, an executable script that runs `command`."""
    path = os.path.join(folder, name)
    with open(path, "w") as script:
        script.write("#!/bin/sh\n")
        if outer_path:
            script.write('PATH=${COUNTED_STRING_OUTER_PATH-$PATH}\n')
        script.write(f'exec {" ".join(shlex.quote(word) for word in command)} "$@"\n')
    os.chmod(path, 0o755)


class Build:
    """What a build recorded of its transcripts, or nothing, for a handout."""

    def __init__(self, manifest):
        self.facts = {}
        self.entries = []
        if manifest:
            with open(manifest, encoding="utf-8") as file:
                self.facts = json.load(file)
            self.entries = self.facts["transcripts"]

    def entry(self, path, programs_in, update):
        """The entry of the transcript at `path` for `programs_in`, or one of
        its own; an exercise's target updates from its model solution."""
        whole = os.path.realpath(path)
        mine = [entry for entry in self.entries if entry["file"] == whole]
        if update and not programs_in and mine and all(entry["programs_in"] for entry in mine):
            programs_in = "solution"
        for entry in mine:
            if entry["programs_in"] == programs_in:
                return dict(entry, shown=path)
        return {"file": whole, "form": whole, "programs_in": programs_in, "environment": [],
                "shown": path}

    def path(self, folder, programs_in):
        """The transcripts' PATH: the programs (of `programs_in` first) and
        the tools, which `folder` gets, each a script that starts it (a tool
        that this machine lacks left out)."""
        outer = os.environ.get("COUNTED_STRING_OUTER_PATH", os.environ.get("PATH", ""))
        tools = os.path.join(folder, "tools")
        os.makedirs(tools, exist_ok=True)
        for tool in self.facts["tools"]:
            found = shutil.which(tool, path=outer)
            if found:
                _quote_script(tools, tool, [found])
        for tool, found in self.facts["build_tools"].items():
            _quote_script(tools, tool, [found], outer_path=True)
        entries = []
        for kind in ([programs_in] if programs_in else []) + ["programs"]:
            files = self.facts["programs"].get(kind, [])
            if self.facts["emulator"]:
                launchers = os.path.join(folder, "launchers", kind)
                os.makedirs(launchers, exist_ok=True)
                for file in files:
                    name = os.path.splitext(os.path.basename(file))[0]
                    _quote_script(launchers, name, self.facts["emulator"] + [file], outer_path=True)
                entries.append(launchers)
            else:
                entries += [os.path.dirname(file) for file in files]
        return ":".join(dict.fromkeys(entries + [tools]))


def run(build, entry, update, folder):
    """Runs one transcript; True where it passes (or, with --update, where its
    new output was taken in)."""
    source = entry["file"]
    env = dict(os.environ)
    env.setdefault("COUNTED_STRING_OUTER_PATH", env.get("PATH", ""))
    if build.facts:
        env["PATH"] = build.path(folder, entry["programs_in"])
        env["TRACE_ENCODING"] = build.facts["encoding"]
    for setting in entry["environment"]:
        name, _, value = setting.partition("=")
        env[name] = value
    work = os.path.join(folder, "work")
    env["TMPDIR"] = os.path.join(folder, "tmp")
    for made in (work, env["TMPDIR"]):
        shutil.rmtree(made, ignore_errors=True)
        os.makedirs(made)
    # An English form runs as the transcript it was made from.
    env["TESTDIR"] = os.path.dirname(source)
    env["TESTFILE"] = os.path.basename(source)
    with open(entry["form"], "rb") as file:
        lines = file.read().splitlines(True)
    shown = entry.get("shown", source)
    here = os.getcwd()
    os.chdir(work)
    try:
        expected, actual, diff = cram.test(lines, shell=_shell(os.path.join(folder, "commands")),
                                           testname=os.fsencode(shown), env=env)
    finally:
        os.chdir(here)
    if actual is None or not any(line.startswith(b"  $ ") for line in expected):
        print(f"transcript: {shown} checked nothing: it has no command, or a command exited with "
              "status 80, which cram takes for a skip", file=sys.stderr)
        return False
    diff = list(diff)
    if not diff:
        sys.stdout.write(".")
        return True
    if update:
        return taken_in(shown, expected, actual)
    sys.stdout.buffer.write(b"!\n" + b"".join(diff))
    return False


def taken_in(path, expected, actual):
    """Writes the new output into the transcript at `path`: where an expected
    line still matches, as a (glob) or (re) line does, that line as it stands;
    but not an output that shows a program that could not be run."""
    old = {line.rstrip(b"\n") for line in expected if _not_run(line.rstrip(b"\n"))}
    new = [line.rstrip(b"\n") for line in actual if _not_run(line.rstrip(b"\n")) and line.rstrip(b"\n") not in old]
    if new:
        lines = "\n".join(line.decode(errors="replace") for line in new)
        print(f"transcript: {path} left as it was: a program could not be run:\n{lines}", file=sys.stderr)
        return False
    merged = []
    context = max(len(expected), len(actual))
    for line in list(_diff.unified_diff(expected, actual, matchers=[_diff.esc, _diff.glob, _diff.regex],
                                        n=context))[3:]:
        if line[:1] in (b" ", b"+"):
            merged.append(line[1:])
    with open(path, "wb") as file:
        file.write(b"".join(merged))
    print(f"transcript: took the new output into {path}", file=sys.stderr)
    return True


def main(args):
    manifest = None
    update, programs_in, test, files = False, "", None, []
    while args:
        arg = args.pop(0)
        if arg == "--update":
            update = True
        elif arg in ("--programs-in", "--manifest", "--test") and args:
            value = args.pop(0)
            if arg == "--programs-in":
                programs_in = value
            elif arg == "--manifest":
                manifest = value
            else:
                test = value
        elif arg.startswith("-"):
            fail(f"what it does not take: {arg} (take a new output in with --update)")
        else:
            files.append(arg)
    if cram is None or not hasattr(_test, "_needescape"):
        python = Build(manifest).facts.get("python") if manifest and os.path.exists(manifest) else None
        if python and os.path.realpath(python[0]) != os.path.realpath(sys.executable):
            os.execv(python[0], python + [os.path.abspath(__file__)] + sys.argv[1:])
        fail("this Python has no cram 0.7, whose cram.test and cram._test._needescape it uses "
             "(Debian: python3-cram)")
    if update and programs_in:
        fail("--update runs each transcript's own programs; give no --programs-in")
    build = Build(manifest)
    if programs_in and programs_in not in build.facts.get("programs", {programs_in: []}):
        fail("--programs-in takes a folder of this build's programs: start or solution")
    if update and build.facts.get("english"):
        fail("a build with English trace lines updates no transcript: it renders each from the Chinese "
             "lines it holds; update it in a Chinese build")
    if test is not None:
        entries = [entry for entry in build.entries if entry["test"] == test]
        if not entries:
            fail(f"no test {test} in {manifest}")
    else:
        if not files:
            fail("usage: transcript [--update] [--programs-in FOLDER] FILE.t...")
        entries = [build.entry(file, programs_in, update) for file in files]
    for entry in entries:
        if not os.path.exists(entry["form"]):
            fail(f"no such file: {entry['form']}")
    if manifest and test is None and not os.environ.get("COUNTED_STRING_NO_BUILD"):
        built = subprocess.run([build.facts["build_tools"]["cmake"], "--build", build.facts["build"],
                                "--config", build.facts["config"]], stdout=sys.stderr)
        if built.returncode != 0:
            return built.returncode
    _test._needescape = _needs_escape
    folder = tempfile.mkdtemp(prefix="transcript-")
    try:
        failed = [entry for entry in entries if not run(build, entry, update, folder)]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.stdout.write(f"\n# Ran {len(entries)} tests, 0 skipped, {len(failed)} failed.\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
