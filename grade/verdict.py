"""The verdict on one exercise's program, in words a student reads: shared
by a handout's check and by counted-string-grade, so that both say the same.

    verdict.py [--encoding NAME] [--time-limit SECONDS] [--valgrind PROGRAM]
               [--structure FILE] TARGET.t PROGRAM [-- COMPILER FLAG...]

runs PROGRAM, an exercise's program, through its target transcript, as a
handout's check does, prints the verdict and exits with 0 where it is
`pass`. The verdict is the first of these that applies:

  compile-error  the program does not compile (the grader's; a handout's
                 build shows its own errors), with the compiler's first error
  timeout        it did not end within the time limit, or would not stop
                 writing, and was stopped: with the lines it wrote before
  crash          a signal ended it, named, with why where its standard error
                 says (a double free), and the lines it wrote before
  memory-error   valgrind's memcheck (--valgrind) found an invalid read or
                 write, a wrong release or a leak, each with its line of
                 code; or could not run to its end, or its report cannot
                 be read
  wrong-output   its output differs from the target's: the difference, each
                 part under the target's own words for it, its patterns
                 spelt out
  structure      the structure check of the exercise (--structure, a file
                 that includes the program and holds static_asserts) fails,
                 its lines compiled after the program as `COMPILER FLAG...`
                 reads it, with the headers that the check includes first:
                 its messages
  pass           none of these

What it prints names no file of the check's own and no exit status: a
status is said in words. The program runs through launch.py, beside this
file, which holds it to the time limit and the output limit.
"""
import codecs
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import transcript

VERDICTS = ("compile-error", "timeout", "crash", "memory-error", "wrong-output", "structure", "pass")
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "launch.py")
OUTPUT_LIMIT = 1 << 20
COMPILE_LIMIT = 60
# valgrind runs a program some 20 to 50 times slower than it runs alone.
VALGRIND_SLOWER = 5
# valgrind's status where it found an error, whatever the program's own.
VALGRIND_FOUND = 99
SHOWN_LINES = 30
LINES_KEPT = 64 << 10
# A program as the compiler reads it, its headers' text in it.
PREPROCESSED_LIMIT = 32 << 20

SIGNALS = {
    signal.SIGSEGV: ("Segmentation fault", "a read or write of memory it does not own, "
                     "as through a null or dangling pointer"),
    signal.SIGABRT: ("Aborted", ""),
    signal.SIGFPE: ("Floating point exception", "as an integer division by zero"),
    signal.SIGBUS: ("Bus error", "a read or write of memory it does not own"),
    signal.SIGILL: ("Illegal instruction", ""),
    signal.SIGKILL: ("Killed", ""),
    signal.SIGTERM: ("Terminated", ""),
    signal.SIGXFSZ: ("File size limit exceeded", "it wrote a file larger than the output limit"),
    signal.SIGXCPU: ("CPU time limit exceeded", ""),
    signal.SIGPIPE: ("Broken pipe", ""),
}

# What the C and C++ libraries write on standard error before they abort,
# and what it means.
REASONS = [
    (r"double free", "a double free: memory released twice"),
    (r"free\(\): invalid (pointer|size)|munmap_chunk\(\): invalid pointer",
     "a release of memory that new did not make"),
    (r"corrupted|malloc\(\): |free\(\): ", "the memory manager's own records overwritten, "
     "as a write past the end of a buffer does"),
    (r"stack smashing detected", "a write past the end of a local array"),
    (r"std::bad_alloc", "memory ran out (an exception std::bad_alloc that nothing caught)"),
    (r"terminate called after throwing an instance of '([^']*)'",
     "an exception of type {0} that nothing caught"),
    (r"terminate called without an active exception", "std::terminate, called without an exception"),
    (r"Assertion `(.*)' failed", "an assertion that failed: {0}"),
]

MEMORY_ERRORS = {
    "InvalidRead": "an invalid read",
    "InvalidWrite": "an invalid write",
    "InvalidFree": "memory released twice, or released where new did not make it",
    "MismatchedFree": "memory released with the wrong delete (delete where new[] made it, or "
                      "delete[] where new did)",
    "UninitCondition": "a decision made on a value that was never set",
    "UninitValue": "a value used that was never set",
    "SyscallParam": "bytes written out that were never set",
    "Overlap": "a copy whose source and destination overlap",
    "Leak_DefinitelyLost": "a leak",
    "Leak_IndirectlyLost": "a leak (of memory that only leaked memory pointed to)",
}


def verdict(name, sentence, **parts):
    """A verdict: its name, the line that says it, and the parts below."""
    return dict({"verdict": name, "summary": sentence, "details": "", "sections": [],
                 "first_difference": "", "lines": "", "warnings": ""}, **parts)


def feedback(result):
    """The whole text a student reads of a verdict."""
    text = [f"{result['verdict']}: {result['summary']}"]
    if result["details"]:
        text += ["", result["details"].rstrip("\n")]
    if result["sections"]:
        text += ["", "Lines marked - are the target's, lines marked + your program's."]
        for heading, lines in result["sections"]:
            text += ["", heading] + lines
    if result["warnings"] and result["verdict"] != "compile-error":
        text += ["", "The compiler warned:", indented(result["warnings"])]
    return "\n".join(text) + "\n"


def indented(text, limit=None):
    """`text` shown four spaces in, a long one cut to its first and last lines."""
    lines = [printable(line) for line in text.splitlines()]
    if limit and len(lines) > limit:
        left = len(lines) - limit
        lines = lines[:limit - 5] + [f"... ({left} lines more) ..."] + lines[-5:]
    return "\n".join("    " + line for line in lines)


def printable(text):
    """`text` with each control character but a tab spelt out, as \\x1b."""
    return re.sub(r"[\x00-\x08\x0a-\x1f\x7f]", lambda mark: f"\\x{ord(mark.group()):02x}", text)


def decoded(data, encoding):
    """Bytes the program wrote, as text, in the encoding of its trace lines."""
    try:
        return data.decode(encoding, errors="replace")
    except LookupError:
        return data.decode("utf-8", errors="replace")


# A transcript's lines, as cram gives them (bytes, two spaces in), shown as
# text: an escaped line as what it holds, a pattern spelt out.
def alternatives(pattern):
    """The texts that `pattern`, a regular expression of plain text and
    groups of choices such as (Dee|Cy), matches; None for any other."""
    texts = [""]
    at = 0
    while at < len(pattern):
        mark = pattern[at]
        if mark == "\\" and at + 1 < len(pattern) and not pattern[at + 1].isalnum():
            choices, at = [pattern[at + 1]], at + 2
        elif mark == "(" and ")" in pattern[at:]:
            close = pattern.index(")", at)
            choices = []
            for choice in pattern[at + 1:close].split("|"):
                inner = alternatives(choice)
                if inner is None or len(inner) != 1:
                    return None
                choices += inner
            at = close + 1
        elif mark in ".^$*+?{}[]|()\\":
            return None
        else:
            choices, at = [mark], at + 1
        texts = [text + choice for text in texts for choice in choices]
    return texts


def shown(line, folder="", target=True):
    """One line of a transcript's output (bytes), as a student reads it: a
    line of the target with its marks spelt out, a line of what the
    program's step wrote as it was, but for the marks that cram puts on it
    (an escape, a missing newline, the step's exit status)."""
    line = line.rstrip(b"\n")
    line = line[2:] if line.startswith(b"  ") else line
    note = ""
    escaped = line.endswith(b" (esc)")
    if escaped:
        line = codecs.escape_decode(line[:-6])[0]
    elif target and line.endswith(b" (re)"):
        texts = alternatives(line[:-5].decode("utf-8", errors="replace"))
        if texts is None:
            return f"a line that matches the pattern {line[:-5].decode('utf-8', errors='replace')}"
        text = texts[0] + (f"  (or: {', '.join(texts[1:])})" if texts[1:] else "")
        return printable(text)
    elif target and line.endswith(b" (glob)"):
        line, note = line[:-7], "  (where * stands for any text)"
    if line.endswith(b" (no-eol)"):
        line, note = line[:-9], "  (and no newline after it)"
    status = re.fullmatch(rb"\[(\d+)\]", line) if target or not escaped else None
    if status:
        return f"(this step ended with status {int(status.group(1))}, not 0)"
    text = line.decode("utf-8", errors="replace")
    if folder:
        text = text.replace(os.path.join(folder, "commands") + ": ", "").replace(folder + os.sep, "")
    return printable(text) + note


def blocks(lines):
    """A transcript's lines as its parts: each command, the prose before it
    and its output."""
    parts = [{"prose": [], "command": [], "output": []}]
    for line in lines:
        if line.startswith(b"  $ "):
            parts.append({"prose": [], "command": [line], "output": []})
        elif line.startswith(b"  > ") and parts[-1]["command"] and not parts[-1]["output"]:
            parts[-1]["command"].append(line)
        elif line.startswith(b"  "):
            parts[-1]["output"].append(line)
        elif parts[-1]["command"]:
            parts.append({"prose": [line], "command": [], "output": []})
        else:
            parts[-1]["prose"].append(line)
    # A paragraph of prose belongs with the command after it.
    merged = []
    for part in parts:
        if merged and not merged[-1]["command"]:
            part = dict(part, prose=merged.pop()["prose"] + part["prose"])
        merged.append(part)
    return [part for part in merged if part["command"]]


def heading(prose):
    """The last paragraph of `prose`, which says what the command after it shows."""
    paragraphs = b"".join(prose).decode("utf-8", errors="replace").strip().split("\n\n")
    return " ".join(paragraphs[-1].split()) or "A step of the check:"


def runs(part, name):
    """Whether the command of `part` runs the program `name`."""
    words = part["command"][0][4:].decode("utf-8", errors="replace").split()
    return bool(words) and words[0] == name


def difference(expected, actual, folder):
    """The lines of one part's output that differ, with three around each
    change, and which expected line differs first."""
    matcher = transcript._diff._SequenceMatcher(None, list(expected), list(actual),
                                                matchers=[transcript._diff.esc, transcript._diff.glob,
                                                          transcript._diff.regex])
    lines, first = [], ""
    for number, group in enumerate(matcher.get_grouped_opcodes(3)):
        if number:
            lines.append("   ...")
        for tag, low, high, other_low, other_high in group:
            if tag == "equal":
                lines += ["   " + shown(line, folder, target=False) for line in actual[other_low:other_high]]
                continue
            removed = ["-  " + shown(line, folder) for line in expected[low:high]]
            added = ["+  " + shown(line, folder, target=False) for line in actual[other_low:other_high]]
            first = first or (removed or added)[0]
            lines += removed + added
    if len(lines) > 2 * SHOWN_LINES:
        lines = lines[:2 * SHOWN_LINES] + [f"   ... ({len(lines) - 2 * SHOWN_LINES} lines more)"]
    return lines, first


def crash_reason(errors):
    """Why the program aborted, where what it wrote on standard error says."""
    for pattern, reason in REASONS:
        found = re.search(pattern, errors)
        if found:
            return reason.format(*found.groups())
    return ""


def signal_words(number):
    """The signal `number`, named as a shell names it, and its name."""
    words, meaning = SIGNALS.get(number, ("Stopped by a signal", ""))
    try:
        words += f" ({signal.Signals(number).name})"
    except ValueError:
        words += f" (signal {number})"
    return words, meaning


def frames(stack, source):
    """The frames of a valgrind stack in the file `source`, or else the first
    that names a file, as `function (file:line)`."""
    found = []
    for frame in stack.iter("frame") if stack is not None else []:
        if frame.findtext("file"):
            function = (frame.findtext("fn") or "?").replace("(anonymous namespace)::", "")
            found.append((frame.findtext("file") == source,
                          f"{function} ({frame.findtext('file')}:{frame.findtext('line')})"))
    mine = [text for theirs, text in found if theirs]
    return mine or [text for _, text in found[:1]]


def memory_errors(report, source):
    """What valgrind's XML report (bytes) found, one sentence each; a
    report that does not read as XML raises ElementTree.ParseError."""
    root = ElementTree.fromstring(report)
    if root.tag != "valgrindoutput":
        raise ElementTree.ParseError("not valgrind's report")
    found = []
    for error in root.iter("error"):
        kind = error.findtext("kind") or ""
        what = error.findtext("what") or error.findtext("xwhat/text") or kind
        sentence = MEMORY_ERRORS.get(kind, what)
        size = re.search(r"of size (\d+)", what)
        if kind in ("InvalidRead", "InvalidWrite") and size:
            count = int(size.group(1))
            sentence += f" of {count} byte{'s' * (count != 1)}"
        aux = error.findtext("auxwhat") or ""
        stacks = error.findall("stack")
        if kind.startswith("Leak_"):
            count = int(error.findtext("xwhat/leakedbytes") or 0)
            blocks_lost = int(error.findtext("xwhat/leakedblocks") or 0)
            sentence += (f": {count} byte{'s' * (count != 1)} in {blocks_lost} "
                         f"block{'s' * (blocks_lost != 1)} never released, made")
        elif "free'd" in aux:
            sentence += " of memory already released"
        elif "after a block" in aux or "before a block" in aux:
            sentence += " just outside a block of memory"
        elif "not stack'd, malloc'd" in aux:
            sentence += " at an address that holds nothing of the program's"
        where = frames(stacks[0] if stacks else None, source)
        if where:
            sentence += " in " + ", called from ".join(where[:3])
        if "free'd" in aux and len(stacks) > 1 and frames(stacks[1], source):
            sentence += "; it was released in " + frames(stacks[1], source)[0]
        found.append(sentence)
    return found


def first_error(output):
    """The compiler's first error, with the lines that show where; where it
    names none, the last lines it wrote, the first of them not blank."""
    lines = output.splitlines()
    for at, line in enumerate(lines):
        if re.search(r"\b(fatal )?error\b", line):
            shown_lines = [line]
            for more in lines[at + 1:at + 4]:
                if re.match(r"^\S+:\d+:", more) or re.match(r"^(In file included|compilation terminated)", more):
                    break
                shown_lines.append(more)
            return "\n".join(shown_lines)
    said = [line for line in lines if line.strip()]
    return "\n".join(said[-5:]) or "(the compiler failed, and said nothing)"


def structure_messages(output):
    """The messages of the static_asserts that failed, as the compiler gives them."""
    messages = []
    for line in output.splitlines():
        found = (re.search(r"static assertion failed: (.*)$", line)
                 or re.search(r'static_assert failed.*?"(.*)"$', line))
        if found and found.group(1) not in messages:
            messages.append(found.group(1))
    return messages


def read_record(file):
    """A launcher's record, from the file it wrote; None where it wrote none."""
    try:
        file.seek(0)
        return json.loads(file.read().decode("utf-8"))
    except (OSError, ValueError):
        return None


def contained(command, folder, time_limit, wrap, launcher, python, limits, stdout=None, passed=None):
    """Runs `command` through the launcher, inside `wrap` (the grader's
    sandbox, or nothing), in `folder`: its record (None where the launcher
    wrote none), and what it wrote on standard output and standard error
    unless `stdout` takes them (standard error then dropped); `passed`, a
    file descriptor that the command inherits."""
    with tempfile.TemporaryFile() as record:
        keep = [record.fileno()] + [passed] * (passed is not None)
        launched = (list(wrap) + [python, launcher, "--record", str(record.fileno()),
                                  "--time-limit", str(time_limit)]
                    + ["--pass", str(passed)] * (passed is not None)
                    + [word for name, value in limits.items() for word in (f"--{name}", str(value))]
                    + ["--"] + list(command))
        done = subprocess.run(launched, cwd=folder, stdin=subprocess.DEVNULL, stdout=stdout or subprocess.PIPE,
                              stderr=subprocess.DEVNULL if stdout else subprocess.STDOUT, pass_fds=keep, check=False)
        result = read_record(record)
    output = done.stdout.decode("utf-8", errors="replace") if done.stdout else ""
    return result, output.replace(folder + os.sep, "")


def launcher_script(path, wrap, python, launcher, folder, program, time_limit, limits):
    """Writes the executable `path`, which the transcript runs for the
    program: the launcher, inside `wrap`, records how it ended in
    run.json, and copies its standard output into stdout, both in `folder`,
    where the program cannot write."""
    command = (list(wrap) + [python, launcher, "--record", "3", "--copy", "4", "--time-limit", str(time_limit)]
               + [word for name, value in limits.items() for word in (f"--{name}", str(value))]
               + ["--", program])
    files = [os.path.join(folder, name) for name in ("run.json", "stdout")]
    with open(path, "w", encoding="utf-8") as file:
        file.write(f'#!/bin/sh\nexec {" ".join(map(shlex.quote, command))} "$@" '
                   f'3>{shlex.quote(files[0])} 4>{shlex.quote(files[1])}\n')
    os.chmod(path, 0o755)


def run_target(name, target, program, folder, encoding, time_limit, wrap, launcher, python, limits):
    """Runs the target with the program behind the launcher: what it
    expected, what it got, the difference, and how the program ended (None
    where the target did not run it, "lost" where its launcher wrote no
    record)."""
    programs = os.path.join(folder, "programs")
    work = os.path.join(folder, "work")
    for made in (programs, work, os.path.join(folder, "tmp")):
        os.makedirs(made, exist_ok=True)
    launcher_script(os.path.join(programs, name), wrap, python, launcher, folder, program, time_limit,
                    dict(limits, **{"output-limit": OUTPUT_LIMIT}))
    env = dict(os.environ, PATH=programs + os.pathsep + os.environ.get("PATH", ""), TRACE_ENCODING=encoding,
               TESTDIR=os.path.dirname(os.path.abspath(target)), TESTFILE=os.path.basename(target),
               TMPDIR=os.path.join(folder, "tmp"))
    with open(target, "rb") as file:
        expected, actual, diff = transcript.check(file.read().splitlines(True), env, work, name + ".t", marks=True)
    try:
        with open(os.path.join(folder, "run.json"), "rb") as file:
            record = read_record(file) or {"ended": "lost", "status": 0, "stderr": ""}
    except OSError:
        record = None
    return expected, actual or [], bool(list(diff)), record


def judge(name, target, program, folder, encoding, time_limit=10.0, wrap=(), launcher=LAUNCHER,
          python=sys.executable, limits=None, valgrind=None, structure=None, warnings=""):
    """The verdict on `program`, the exercise `name`'s program, against
    `target`, its target transcript, run in `folder`, a fresh folder of its
    own. `wrap` starts each command contained (the grader's sandbox);
    `limits` are the launcher's options (memory, processes); `structure` is
    what structure_prepared() made of the exercise's structure check;
    `warnings` the compiler's, shown below every verdict."""
    limits = limits or {}
    expected, actual, differs, record = run_target(name, target, program, folder, encoding, time_limit,
                                                   wrap, launcher, python, limits)
    try:
        with open(os.path.join(folder, "stdout"), "rb") as file:
            lines = decoded(file.read(LINES_KEPT), encoding)
            if file.read(1):
                lines += f"\n... (and more: only the first {LINES_KEPT >> 10} KiB are kept)\n"
    except OSError:
        lines = ""
    parts = {"lines": lines, "warnings": warnings}
    record = record or {"ended": "exit", "status": 0, "stderr": ""}
    errors = record.get("stderr", "")
    if record["ended"] == "lost":
        return verdict("crash", f"{name} stopped the launcher that ran it, which could not record how it ended.",
                       details=before(lines, "it stopped", errors), **parts)
    if record["ended"] in ("timeout", "output"):
        sentence = (f"{name} did not end within {time_limit:g} s, and was stopped."
                    if record["ended"] == "timeout" else
                    f"{name} would not stop writing, and was stopped after {OUTPUT_LIMIT >> 20} MiB.")
        return verdict("timeout", sentence, details=before(lines, "it was stopped", errors), **parts)
    if record["ended"] == "signal":
        words, meaning = signal_words(record["signal"])
        reason = crash_reason(errors) or meaning
        return verdict("crash", f"{name} stopped with {words}{': ' + reason if reason else ''}.",
                       details=before(lines, "it stopped", errors), **parts)
    if valgrind:
        found, failed = memory_check(name, program, folder, time_limit, wrap, launcher, python, limits, valgrind)
        if failed:
            return verdict("memory-error", failed, **parts)
        if found:
            count = len(found)
            return verdict("memory-error", f"valgrind's memory check found {count} error"
                           f"{'s' * (count != 1)} in {name}; the first is {found[0]}.",
                           details="\n".join(f"  - {sentence}" for sentence in found[1:]), **parts)
    if differs:
        return wrong_output(name, expected, actual, record, folder, **parts)
    if structure:
        messages = structure_check(structure, launcher, python, limits)
        if messages:
            return verdict("structure", messages[0], details="\n".join(messages[1:]), **parts)
    return verdict("pass", f"{name} reaches its target.", **parts)


def before(lines, when, errors):
    """The program's lines before `when`, and its standard error."""
    text = [f"Its lines before {when}:" if lines.strip() else f"It wrote no line before {when}."]
    if lines.strip():
        text.append(indented(lines, SHOWN_LINES))
    if errors.strip():
        text += ["", "It wrote on its standard error:", indented(errors, SHOWN_LINES)]
    return "\n".join(text)


def memory_check(name, program, folder, time_limit, wrap, launcher, python, limits, valgrind):
    """The memory errors that valgrind's memcheck finds in a run of
    `program`, and why the check failed, where it did: its report goes to
    a file of `folder` that the program cannot reach but through valgrind's
    own descriptor, and one that is missing, does not read as valgrind's, or
    lists no error where valgrind's status says it found some, fails it."""
    with open(os.path.join(folder, "memcheck.xml"), "w+b") as report:
        command = [valgrind, "--xml=yes", f"--xml-fd={report.fileno()}", f"--error-exitcode={VALGRIND_FOUND}",
                   "--leak-check=full", "--show-leak-kinds=definite,indirect",
                   "--errors-for-leak-kinds=definite,indirect", "--child-silent-after-fork=yes", "--num-callers=20",
                   program]
        record, _ = contained(command, folder, time_limit * VALGRIND_SLOWER, wrap, launcher, python,
                              dict(limits, **{"output-limit": OUTPUT_LIMIT}), stdout=subprocess.DEVNULL,
                              passed=report.fileno())
        report.seek(0)
        data = report.read()
    if record and record["ended"] == "timeout":
        return [f"the memory check did not end within {time_limit * VALGRIND_SLOWER:g} s: under "
                "valgrind a program runs some 20 to 50 times slower"], None
    try:
        found = memory_errors(data, name + ".cpp")
    except ElementTree.ParseError:
        said = (record or {}).get("stderr", "").strip()
        return [], (f"valgrind's memory check of {name} could not run to its end: its report is missing "
                    f"or unreadable{' (valgrind said: ' + said + ')' if said else ''}.")
    if not found and record and record["status"] == VALGRIND_FOUND:
        return [], f"valgrind's memory check found errors in {name} that its report does not show."
    return found, None


def wrong_output(name, expected, actual, record, folder, **parts):
    """The verdict wrong-output: each part that differs, under its words."""
    sections, first = [], ""
    notes = []
    ran = [part for part in zip(blocks(expected), blocks(actual)) if runs(part[0], name)]
    for wanted, got in zip(blocks(expected), blocks(actual)):
        if runs(wanted, name):
            continue
        lines, differ = difference(wanted["output"], got["output"], folder)
        if lines:
            sections.append((heading(wanted["prose"]), lines))
            first = first or differ
    if record and record["ended"] == "exit" and record["status"] not in (0, 127):
        notes.append(f"{name} ended with status {record['status']}, where the target expects it to end "
                     "with status 0, as a program that returns from main does.")
    elif record and record["status"] == 127 and record.get("stderr"):
        notes.append(record["stderr"].strip())
    if record and record.get("stderr", "").strip() and record["status"] != 127:
        notes.append("It wrote on its standard error, where the target expects nothing:\n"
                     + indented(record["stderr"], SHOWN_LINES))
    if not ran:
        notes.append(f"The target did not run {name}.")
    count = len(sections)
    summary = (f"{name}'s output differs from its target in {count} part{'s' * (count != 1)}."
               if sections else f"{name} did not run as its target expects.")
    return verdict("wrong-output", summary, details="\n".join(notes), sections=sections,
                   first_difference=first, **parts)


def structure_parts(path):
    """A structure check's parts: the program's source that it includes,
    the headers it includes, and its own lines, with its includes blank."""
    program, headers, lines = "", [], []
    with open(path, encoding="utf-8") as file:
        for line in file:
            found = re.match(r'\s*#\s*include\s*([<"])([^>"]*)[>"]', line)
            if found and found.group(1) == '"':
                program = found.group(2)
            elif found:
                headers.append(found.group(2))
            lines.append("\n" if found else line)
    return program, headers, "".join(lines)


def structure_includes(path):
    """What a program is compiled with, for its structure check at `path`:
    the headers that the check includes, first."""
    return [word for header in structure_parts(path)[1] for word in ("-include", header)]


def structure_prepared(path, command, folder, check, launcher, python, limits, reading=(), checking=()):
    """The structure check at `path` made one file in the folder `check`:
    the program (the source in `folder` that the check includes) as the
    compiler reads it, inside `reading`, when `command` compiles it with
    the check's headers first (structure_includes()), then the check's own
    lines.
    Its macros expanded and its files read, the program cannot tell the
    check's compile from its own, and no macro of its own reaches the
    check. What structure_check() takes: the file (None where the compiler
    could not read the program), the command, and `checking`, which
    contains the check's compile."""
    program, _, lines = structure_parts(path)
    made = os.path.join(check, os.path.splitext(os.path.basename(program))[0] + ".ii")
    with open(made, "w+b") as file:
        record, _ = contained(list(command) + structure_includes(path) + ["-E", program], folder, COMPILE_LIMIT,
                              reading, launcher, python, dict(limits, **{"output-limit": PREPROCESSED_LIMIT}),
                              stdout=file)
        file.write(f'\n# 1 "{os.path.basename(path)}"\n{lines}'.encode("utf-8"))
    os.chmod(made, 0o644)
    if not record or record["ended"] != "exit" or record["status"]:
        made = None
    return made, list(command), checking


def structure_check(structure, launcher, python, limits):
    """The messages of the structure check that fail, or [] where it passes:
    the file that structure_prepared() made, compiled in its folder."""
    check_file, compile_command, wrap = structure
    if not check_file:
        return ["the check of its structure could not read the program as the compiler reads it."]
    record, output = contained(list(compile_command) + ["-fsyntax-only", os.path.basename(check_file)],
                               os.path.dirname(check_file), COMPILE_LIMIT, wrap, launcher, python,
                               dict(limits, **{"output-limit": OUTPUT_LIMIT}))
    if record and record["ended"] == "exit" and record["status"] == 0:
        return []
    return structure_messages(output) or [
        "the check of its structure does not compile with the program:\n" + indented(first_error(output))]


def main(args):
    options = {"--encoding": "UTF-8", "--time-limit": "10", "--valgrind": "", "--structure": ""}
    compile_command = []
    if "--" in args:
        compile_command = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    files = []
    while args:
        if args[0] in options and len(args) > 1:
            options[args[0]], args = args[1], args[2:]
        elif args[0].startswith("-"):
            print(f"verdict.py: what it does not take: {args[0]}", file=sys.stderr)
            return 2
        else:
            files, args = files + [args[0]], args[1:]
    if len(files) != 2 or (options["--structure"] and not compile_command):
        print("usage: verdict.py [--encoding NAME] [--time-limit SECONDS] [--valgrind PROGRAM] "
              "[--structure FILE] TARGET.t PROGRAM [-- COMPILER FLAG...]", file=sys.stderr)
        return 2
    if transcript.cram is None:
        print("verdict.py: this Python has no cram 0.7 (Debian: python3-cram)", file=sys.stderr)
        return 2
    target, program = (os.path.abspath(file) for file in files)
    name = os.path.splitext(os.path.basename(target))[0]
    folder = tempfile.mkdtemp(prefix="check-")
    try:
        structure = None
        if options["--structure"]:
            check = os.path.join(folder, "check")
            os.mkdir(check)
            path = os.path.abspath(options["--structure"])
            structure = structure_prepared(path, compile_command, os.path.dirname(path), check, LAUNCHER,
                                           sys.executable, {})
        result = judge(name, target, program, folder, options["--encoding"], float(options["--time-limit"]),
                       valgrind=options["--valgrind"] or None, structure=structure)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.stdout.write(feedback(result))
    return 0 if result["verdict"] == "pass" else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
