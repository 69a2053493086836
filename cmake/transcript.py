"""Runs transcripts with cram: a transcript (FILE.t) reads like a terminal
session, commands after "  $ ", each followed by exactly what it writes.

    transcript.py --manifest MANIFEST [--update] [--programs-in FOLDER] FILE.t...
    transcript.py --manifest MANIFEST --test NAME
    transcript.py [--update] FILE.t...

MANIFEST, a build's transcripts.json (cmake/CountedStringTranscripts.cmake),
records each transcript's test, English form, programs and environment: with
it, a file runs as its test does, with the build's programs (of FOLDER first,
an exercise's `start` or `solution`) and a fixed set of tools on its PATH,
and nothing else, after building; --test runs one test. Without it, a file
runs with the environment it is given, as a handout's check does. Each runs
in a fresh folder, in bash with pipefail; a transcript that checks nothing
fails. --update takes the new output in, keeping each (glob) or (re) line that
still matches, but not an output that shows a program that could not be run.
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
# Chinese shows as "\xe6\x9e\x84 (esc)" in a difference and in an updated
# transcript; here only a control character or a byte that is not UTF-8 is,
# and, where asked, a line that reads as a mark of cram's own (an escaped
# line, a pattern, an exit status), so that a program's line is never read
# as one.
_control = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]").search
_mark = re.compile(rb"(.* \((esc|re|glob)\)|\[\d+\])\n?").fullmatch


def _needs_escape(line, marks=False):
    try:
        line.decode("utf-8")
    except UnicodeDecodeError:
        return True
    return bool(_control(line) or (marks and _mark(line)))


_not_run = re.compile(rb"^  (\[12[67]\]|.*(: not found|: command not found|: Permission denied))$").match


def fail(message, status=2):
    print(f"transcript: {message}", file=sys.stderr)
    sys.exit(status)


def script(folder, name, command, outer_path=False):
    """Writes the executable folder/name, which runs `command`, where asked
    with the PATH that the transcripts' runner was started with."""
    with open(os.path.join(folder, name), "w") as file:
        file.write("#!/bin/sh\n" + ("PATH=${COUNTED_STRING_OUTER_PATH-$PATH}\n" if outer_path else "")
                   + f'exec {" ".join(map(shlex.quote, command))} "$@"\n')
    os.chmod(os.path.join(folder, name), 0o755)


def path_of(facts, folder, programs_in):
    """The transcripts' PATH: the programs and the tools, each a script in
    `folder` that starts it (a tool the machine lacks left out)."""
    outer = os.environ.get("COUNTED_STRING_OUTER_PATH", os.environ.get("PATH", ""))
    tools = os.path.join(folder, "tools")
    os.makedirs(tools, exist_ok=True)
    for tool in facts["tools"]:
        if shutil.which(tool, path=outer):
            script(tools, tool, [shutil.which(tool, path=outer)])
    for tool, found in facts["build_tools"].items():
        script(tools, tool, [found], outer_path=True)
    entries = []
    for kind in [programs_in] * bool(programs_in) + ["programs"]:
        files = facts["programs"].get(kind, [])
        if facts["emulator"]:
            entries.append(os.path.join(folder, "launchers", kind))
            os.makedirs(entries[-1], exist_ok=True)
            for file in files:
                name = os.path.splitext(os.path.basename(file))[0]
                script(entries[-1], name, facts["emulator"] + [file], outer_path=True)
        else:
            entries += [os.path.dirname(file) for file in files]
    return ":".join(dict.fromkeys(entries + [tools]))


def check(lines, env, work, name, marks=False):
    """Runs a transcript's `lines` in the folder `work`: what it expects,
    what it got and their difference, or None for the output where it
    ends early with 80, cram's skip; where `marks`, a line of output that
    reads as a mark of cram's comes escaped."""
    _test._needescape = lambda line: _needs_escape(line, marks)
    # cram's shell reads its commands on its standard input, which each
    # program inherits; this one keeps them in a file first, with bash's
    # builtins alone, so that no program reads the commands that follow.
    bash = shutil.which("bash") or "/bin/bash"
    keep = ('while IFS= read -r line || [ -n "$line" ]; do printf "%s\\n" "$line"; done > "$0" && '
            f'exec {shlex.quote(bash)} -o pipefail "$0" < /dev/null')
    here = os.getcwd()
    os.chdir(work)
    try:
        return cram.test(lines, shell=[bash, "-c", keep, os.path.join(work, "..", "commands")],
                         testname=os.fsencode(name), env=env)
    finally:
        os.chdir(here)


def run(facts, entry, update, folder):
    """Runs one transcript; True where it passes or its new output came in."""
    env = dict(os.environ, TESTDIR=os.path.dirname(entry["file"]), TESTFILE=os.path.basename(entry["file"]))
    env.setdefault("COUNTED_STRING_OUTER_PATH", env.get("PATH", ""))
    if facts:
        env.update(PATH=path_of(facts, folder, entry["programs_in"]), TRACE_ENCODING=facts["encoding"])
    env.update(setting.split("=", 1) for setting in entry["environment"])
    work, env["TMPDIR"] = os.path.join(folder, "work"), os.path.join(folder, "tmp")
    for made in (work, env["TMPDIR"]):
        shutil.rmtree(made, ignore_errors=True)
        os.makedirs(made)
    with open(entry["form"], "rb") as file:
        expected, actual, diff = check(file.read().splitlines(True), env, work, entry["shown"])
    if actual is None or not any(line.startswith(b"  $ ") for line in expected):
        print(f"transcript: {entry['shown']} checked nothing: it has no command, or a command exited "
              "with status 80, which cram takes for a skip", file=sys.stderr)
        return False
    diff = list(diff)
    if diff and update:
        return taken_in(entry["shown"], expected, actual)
    sys.stdout.buffer.write(b"!\n" + b"".join(diff) if diff else b".")
    return not diff


def taken_in(path, expected, actual):
    """Writes the new output into the transcript at `path`, but where an
    expected line still matches, as a (glob) or (re) line does, that line."""
    known = {line.rstrip(b"\n") for line in expected}
    new = [line.rstrip(b"\n") for line in actual if _not_run(line.rstrip(b"\n")) and line.rstrip(b"\n") not in known]
    if new:
        print(f"transcript: {path} left as it was: a program could not be run:\n"
              + "\n".join(line.decode(errors="replace") for line in new), file=sys.stderr)
        return False
    whole = _diff.unified_diff(expected, actual, matchers=[_diff.esc, _diff.glob, _diff.regex],
                               n=len(expected) + len(actual))
    with open(path, "wb") as file:
        file.write(b"".join(line[1:] for line in list(whole)[3:] if line[:1] in b" +"))
    print(f"transcript: took the new output into {path}", file=sys.stderr)
    return True


def main(args):
    options = {"--manifest": None, "--programs-in": "", "--test": None}
    update, files = False, []
    while args:
        arg = args.pop(0)
        if arg in options and args:
            options[arg] = args.pop(0)
        elif arg == "--update":
            update = True
        elif arg.startswith("-"):
            fail(f"what it does not take: {arg} (take a new output in with --update)")
        else:
            files.append(arg)
    manifest, programs_in, test = options["--manifest"], options["--programs-in"], options["--test"]
    facts = {}
    if manifest:
        with open(manifest, encoding="utf-8") as file:
            facts = json.load(file)
    if cram is None or not hasattr(_test, "_needescape"):
        if facts and os.path.realpath(facts["python"][0]) != os.path.realpath(sys.executable):
            os.execv(facts["python"][0], facts["python"] + [os.path.abspath(__file__)] + sys.argv[1:])
        fail("this Python has no cram 0.7, whose cram.test and cram._test._needescape it uses "
             "(Debian: python3-cram)")
    if update and programs_in:
        fail("--update runs each transcript's own programs; give no --programs-in")
    if programs_in and programs_in not in facts.get("programs", {programs_in: []}):
        fail("--programs-in takes a folder of this build's programs: start or solution")
    if update and facts.get("language") == "English":
        fail("a build with English trace lines updates no transcript: it renders each from the Chinese "
             "lines it holds; update it in a Chinese build")
    # Each entry: its test, its file, its form, its programs' folder, its environment.
    recorded = [dict(zip(("test", "file", "form", "programs_in"), entry), environment=entry[4:])
                for entry in facts.get("transcripts", [])]
    if test is not None:
        entries = [dict(entry, shown=entry["file"]) for entry in recorded if entry["test"] == test]
        if not entries:
            fail(f"no test {test} in {manifest}")
    elif not files:
        fail("usage: transcript [--update] [--programs-in FOLDER] FILE.t...")
    else:
        entries = []
        for file in files:
            # An exercise's target, which only its programs run, updates from its model solution.
            mine = [entry for entry in recorded if entry["file"] == os.path.realpath(file)]
            wanted = "solution" if update and mine and all(entry["programs_in"] for entry in mine) else programs_in
            entries += [dict(next((entry for entry in mine if entry["programs_in"] == wanted),
                                  {"file": os.path.realpath(file), "form": file, "programs_in": wanted,
                                   "environment": []}), shown=file)]
    for entry in entries:
        if not os.path.exists(entry["form"]):
            fail(f"no such file: {entry['form']}")
    if manifest and test is None and not os.environ.get("COUNTED_STRING_NO_BUILD"):
        built = subprocess.run([facts["build_tools"]["cmake"], "--build", facts["build"], "--config",
                                facts["config"]], stdout=sys.stderr, check=False)
        if built.returncode:
            return built.returncode
    folder = tempfile.mkdtemp(prefix="transcript-")
    try:
        failed = sum(not run(facts, entry, update, folder) for entry in entries)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.stdout.write(f"\n# Ran {len(entries)} tests, 0 skipped, {failed} failed.\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
