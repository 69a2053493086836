"""counted-string-grade: grades a class's programs against the exercises of
the counted-string build (or install) that it comes with. main() is the
command; the script that a build writes runs it with that build's facts
(grade.json: the exercises' folder, the trace lines' language and encoding,
how to compile and link a program with the library, and what to hide from
a student's program).
"""
import argparse
import json
import math
import multiprocessing
import os
import queue
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import report
import verdict

NOBODY = 65534
MEMORY_LIMIT = 1 << 30
PROCESS_LIMIT = 32
SOURCE_LIMIT = 1 << 20
DISK_LIMIT = 64 << 20
# What the sandbox shows of the machine, read-only: its programs and
# libraries, and what the compiler and the dynamic loader read of /etc.
SYSTEM = ("/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32")
SYSTEM_FILES = ("/etc/alternatives", "/etc/ld.so.cache", "/etc/ld.so.conf", "/etc/ld.so.conf.d")

DESCRIPTION = """\
Grades each student's programs against this build's exercises, in its
trace lines' language: SUBMISSIONS holds one folder per student, named after
the student, and each such folder the files that the handouts name, one
<exercise>.cpp for each exercise done, such as copy_assignment.cpp. Without
--exercise, it grades every exercise that a file is found for in any
student's folder, and a student without that file gets the verdict
`missing`. It reads nothing else of a student's folder: any other file is
ignored, a target transcript (.t) or a structure check put there too, since
each program is checked against this build's own target, in a fresh folder
of its own; and an <exercise>.cpp that is a link is not followed.

Each program is compiled as a handout compiles it (C++17, with the library,
-Wall -Wextra, whose warnings its feedback shows) and run through its target,
contained: in a bubblewrap sandbox with no network, a read-only view of the
machine's programs and libraries and nothing else of it, its own folder
alone writable, 64 MiB at most, as /tmp is, as nobody where the grader runs
as root, with limits on its time, output, memory and processes. Each
gets one verdict, the first that applies of: compile-error, timeout, crash,
memory-error (valgrind's memcheck), wrong-output, structure (the exercise's
structure check, where it has one), pass; a pass scores 1, any other 0. A
fault of the grader's own while it grades a program gives that program
not-graded, says why on standard error, and grades the others.

DIR (--out, `grades` unless given) gets grades.csv (student, exercise,
verdict, score, max_score, summary), <student>/results.json in the format
that Gradescope's autograder reads (one test per exercise, the feedback as
its output), index.html, the class's page, linking <student>/index.html,
each student's, and records.json, what --collect reads; in place of a
grade's results there, and never into a folder that holds anything else.
Folders whose names start with a dot, links, and folders whose names are
not text are no student's. On a terminal it shows its progress on standard
error; it prints the verdicts' counts.
"""

EPILOG = """\
--list prints one command per student, each complete in itself (absolute
paths, --jobs 1), which writes the student's results into DIR/<student>:
run them with GNU parallel, on this machine or others (--sshlogin) that see
the same paths, or as a cluster's job array; then --collect DIR/* --out
RESULTS merges them into RESULTS as a grade of the class would write them.
"""


def parse(args):
    parser = argparse.ArgumentParser(prog="counted-string-grade", description=DESCRIPTION, epilog=EPILOG,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("submissions", nargs="?", metavar="SUBMISSIONS",
                        help="the folder of the students' folders")
    parser.add_argument("--exercise", action="append", metavar="NAME",
                        help="grade this exercise (again for more); every exercise a file is found for "
                             "unless given")
    parser.add_argument("--student", action="append", metavar="NAME",
                        help="grade this student's folder alone (again for more)")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), metavar="N",
                        help="programs graded at a time (default: the cores it may use, %(default)s)")
    parser.add_argument("--time-limit", type=float, default=10.0, metavar="SECONDS",
                        help="how long a program may run (default: %(default)g)")
    parser.add_argument("--out", default="grades", metavar="DIR",
                        help="where the results go (default: %(default)s)")
    parser.add_argument("--no-sandbox", action="store_true",
                        help="run the programs without bubblewrap, where it cannot run: with the "
                             "same limits but for processes and the folder's size, and with a view of the "
                             "whole machine")
    parser.add_argument("--list", action="store_true",
                        help="print one command per student instead of grading")
    parser.add_argument("--collect", nargs="+", metavar="DIR",
                        help="merge the results of the commands that --list printed")
    options = parser.parse_args(args)
    if options.collect and (options.submissions or options.list):
        parser.error("--collect takes the folders of results alone, and --out")
    if not options.collect and not options.submissions:
        parser.error("give the folder of the students' folders, SUBMISSIONS")
    if options.jobs < 1 or not 0 < options.time_limit < math.inf:
        parser.error("--jobs takes a number of 1 or more, --time-limit a finite number of seconds above 0")
    return options


def refuse(message):
    print(f"counted-string-grade: {message}", file=sys.stderr)
    return 1


def load(facts_path):
    """The build's facts, each path made absolute."""
    with open(facts_path, encoding="utf-8") as file:
        facts = json.load(file)
    here = os.path.dirname(os.path.abspath(facts_path))
    for key in ("exercises", "include", "library", "runtime", "unbuffered"):
        if facts[key]:
            facts[key] = os.path.normpath(os.path.join(here, facts[key]))
    facts["hide"] = [os.path.normpath(os.path.join(here, path)) for path in facts["hide"]]
    return facts


def exercises_of(facts):
    """The exercises whose target this build holds."""
    folder = facts["exercises"]
    return sorted(name for name in os.listdir(folder)
                  if os.path.isfile(os.path.join(folder, name, name + ".t")))


def left_out(submissions, name):
    """Why the folder `name` is no student's, or None where it is one."""
    if name.startswith("."):
        return "a folder whose name starts with a dot is no student's"
    if os.path.islink(os.path.join(submissions, name)):
        return "a link, which the grader does not follow"
    if not name.isprintable():  # a control character, or bytes that are not UTF-8
        return "its name is not text (UTF-8, with no control character), which a gradebook cannot hold"
    return None


def shown(name):
    """A folder's name as it can be printed: its bytes escaped where it is not text."""
    return name if name.isprintable() else str(os.fsencode(name))[2:-1]


def the_class(options, facts):
    """The students, and the exercises to grade; or why not."""
    submissions = options.submissions
    if not os.path.isdir(submissions):
        return None, None, f"no folder {submissions}"
    students = sorted(name for name in os.listdir(submissions)
                      if os.path.isdir(os.path.join(submissions, name)) and not left_out(submissions, name))
    if not students:
        return None, None, f"no student's folder in {submissions}"
    for name in report.OWN_FILES:
        if name in students:
            return None, None, f"a student's folder is named {name}, as a file of the results is"
    if options.student:
        unknown = [name for name in options.student if name not in students]
        if unknown:
            return None, None, f"no student's folder {', '.join(unknown)} in {submissions}"
        students = [name for name in students if name in options.student]
    known = exercises_of(facts)
    if not known:
        return None, None, (f"no exercise's target in {facts['exercises']}: a build writes its targets as "
                            "it builds; build it (and install it) first")
    if options.exercise:
        unknown = [name for name in options.exercise if name not in known]
        if unknown:
            return None, None, (f"no exercise {', '.join(unknown)} in this build: its exercises are "
                                + ", ".join(known))
        wanted = sorted(set(options.exercise))
    else:
        wanted = [name for name in known
                  if any(os.path.isfile(os.path.join(submissions, student, name + ".cpp"))
                         for student in students)]
        if not wanted:
            return None, None, (f"no student's folder in {submissions} holds an exercise's file, as "
                                f"{known[0]}.cpp: this build's exercises are " + ", ".join(known))
    return students, wanted, None


def reachable(path):
    """Whether any user, nobody among them, may reach into the folder `path`."""
    path = os.path.realpath(path)
    while True:
        if not os.stat(path).st_mode & 0o001:
            return False
        if path == os.path.dirname(path):
            return True
        path = os.path.dirname(path)


def temporary_folder():
    """The grade's own folder, in the system's temporary folder; as root, in
    one that nobody, who runs the programs, may reach (/tmp where TMPDIR is
    private to root)."""
    base = tempfile.gettempdir()
    if os.geteuid() == 0 and not reachable(base) and reachable("/tmp"):
        base = "/tmp"
    folder = tempfile.mkdtemp(prefix="counted-string-grade-", dir=base)
    os.chmod(folder, 0o711)
    return folder


def inside(path, folder):
    path, folder = os.path.realpath(path), os.path.realpath(folder)
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


class Grader:
    """What every program's grade shares: the library, staged once in a
    folder that a program run as nobody can read, the sandbox, the limits."""

    def __init__(self, facts, options, workroot):
        self.facts, self.options, self.workroot = facts, options, workroot
        # An install's facts name the compiler by its name, found on the PATH.
        facts["compiler"] = shutil.which(facts["compiler"]) or facts["compiler"]
        self.root = os.geteuid() == 0
        self.shared = os.path.join(workroot, "shared")
        self.python = facts["python"] if os.access(facts["python"], os.X_OK) else sys.executable
        self.valgrind = shutil.which(facts["valgrind"]) or ""
        self.bwrap = None if options.no_sandbox else shutil.which("bwrap")
        self.setpriv = shutil.which("setpriv") if self.root else None
        # The system's folders, and those of the compiler, valgrind and Python where they are elsewhere.
        tools = [os.path.realpath(tool) for tool in (facts["compiler"], self.valgrind, self.python) if tool]
        self.visible = [path for path in SYSTEM if os.path.lexists(path)] + sorted(
            {os.path.dirname(os.path.dirname(tool)) for tool in tools
             if not any(inside(tool, path) for path in SYSTEM)} - {"/"})
        # Of the grade's, the student's and the build's folders, those that lie in one it shows.
        hidden = [options.submissions, options.out, workroot] + facts["hide"]
        if os.environ.get("HOME", "/") != "/":
            hidden.append(os.environ["HOME"])
        self.hidden = sorted({os.path.realpath(path) for path in hidden if os.path.isdir(path)
                              and any(inside(path, shown) and not inside(shown, path) for shown in self.visible)})
        # The compiler's own folder first, where its assembler and linker may be.
        self.path = os.pathsep.join(dict.fromkeys([os.path.dirname(facts["compiler"]), "/usr/local/bin",
                                                   "/usr/bin", "/bin"]))
        self.limits = {"memory": MEMORY_LIMIT}
        if self.bwrap:
            # Counted in the sandbox's own user namespace: each program's own.
            self.limits["processes"] = PROCESS_LIMIT

    def why_not(self):
        """Why this machine cannot grade as asked, or None."""
        if self.facts["cannot"]:
            return "this build cannot grade: " + self.facts["cannot"]
        if not self.valgrind:
            return (f"valgrind ({self.facts['valgrind']}) was not found (Debian: valgrind): the grader runs "
                    "each program under valgrind's memcheck")
        if self.root and not self.setpriv:
            return "setpriv was not found (Debian: util-linux): as root, the grader runs each program as nobody"
        if self.options.no_sandbox:
            return None
        if not self.bwrap:
            return ("bubblewrap (bwrap) was not found (Debian: bubblewrap): the grader runs each student's "
                    "program in its sandbox; install it, or grade without it with --no-sandbox")
        probe = os.path.join(self.workroot, "probe")
        tried, said = verdict.contained([self.facts["compiler"], "--version"], self.workroot, verdict.COMPILE_LIMIT,
                                        self.wrap(probe, own=probe), os.path.join(self.shared, "launch.py"),
                                        self.python, self.limits)
        if not tried or tried["status"]:
            return (f"bubblewrap cannot run a sandbox here ({said.strip()}): grade where it can, or without it "
                    "with --no-sandbox")
        return None

    def wrap(self, cwd, shown=(), writable=(), own=None, proc=True):
        """The command that starts a program contained, in `cwd`: of the
        grade's folders, it sees `shown`, read-only, `writable`, and `own`,
        its own, which starts empty, and, as /tmp, holds DISK_LIMIT at most;
        it sees /proc where `proc`."""
        drop = [self.setpriv, f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if self.root else []
        if not self.bwrap:
            # Started by the real env, not by a script of that name on PATH.
            env = "/usr/bin/env" if os.path.exists("/usr/bin/env") else shutil.which("env")
            temporary = own or ([*writable, cwd])[0]
            return drop + [env, "-i", "-C", cwd, f"PATH={self.path}", "LC_ALL=C", f"TMPDIR={temporary}",
                           f"HOME={cwd}", "SOURCE_DATE_EPOCH=0"]
        words = drop + [self.bwrap]
        for path in self.visible:
            words += ["--symlink", os.readlink(path), path] if os.path.islink(path) else ["--ro-bind", path, path]
        for path in SYSTEM_FILES:
            words += ["--ro-bind-try", path, path]
        for path in self.hidden:
            words += ["--tmpfs", path]
        words += ["--dev", "/dev", "--remount-ro", "/dev"] + ["--proc", "/proc"] * proc
        words += ["--size", str(DISK_LIMIT), "--tmpfs", "/tmp", "--ro-bind", self.shared, self.shared]
        for path in shown:
            words += ["--ro-bind", path, path]
        for path in writable:
            words += ["--bind", path, path]
        if own:
            words += ["--size", str(DISK_LIMIT), "--tmpfs", own]
        return words + ["--chdir", cwd, "--remount-ro", "/", "--unshare-all", "--die-with-parent", "--new-session",
                        "--clearenv", "--setenv", "PATH", self.path, "--setenv", "LC_ALL", "C",
                        "--setenv", "TMPDIR", "/tmp", "--setenv", "HOME", cwd, "--setenv", "SOURCE_DATE_EPOCH", "0",
                        "--"]

    def stage(self):
        """The library, its headers and the launcher in the shared folder,
        and the object that makes a program's output unbuffered."""
        facts = self.facts
        os.makedirs(os.path.join(self.shared, "lib"))
        shutil.copytree(os.path.join(facts["include"], "counted"), os.path.join(self.shared, "include", "counted"))
        shutil.copy(verdict.LAUNCHER, self.shared)
        library = os.path.join(self.shared, "lib", os.path.basename(facts["runtime"] or facts["library"]))
        shutil.copyfile(facts["runtime"] or facts["library"], library)
        self.link = [library] + facts["libraries"] + facts["link_flags"]
        if facts["runtime"]:
            self.link.append("-Wl,-rpath," + os.path.dirname(library))
        self.compile = [facts["compiler"]] + facts["flags"] + [
            "-std=c++17", "-fdiagnostics-color=never", "-I", os.path.join(self.shared, "include")]
        unbuffered = os.path.join(self.shared, "unbuffered_output.o")
        built = subprocess.run(self.compile + ["-c", facts["unbuffered"], "-o", unbuffered],
                               stdin=subprocess.DEVNULL, capture_output=True, check=False,
                               env=dict(os.environ, PATH=self.path, LC_ALL="C"))
        if built.returncode:
            return "cannot compile unbuffered_output.cpp:\n" + built.stderr.decode(errors="replace")
        self.link.insert(0, unbuffered)
        for top, folders, files in os.walk(self.shared):
            for name in folders + files:
                os.chmod(os.path.join(top, name), 0o755 if name in folders else 0o644)
        os.chmod(self.shared, 0o755)
        return None

    def cleaned(self, text):
        """Compiler messages without the grader's folders."""
        return text.replace(os.path.join(self.shared, "include") + os.sep, "").replace(self.workroot + os.sep, "")

    def grade(self, student, exercise):
        """One student's program of one exercise: its record."""
        record = {"student": student, "exercise": exercise, "score": 0, "max_score": 1}
        source = os.path.join(self.options.submissions, student, exercise + ".cpp")
        # A link is not followed: it could name any file that the grader may read.
        if os.path.islink(source) or not os.path.isfile(source):
            why = (" (the one there is a link, which the grader does not follow)" if os.path.islink(source) else
                   " (the one there is not a file)" if os.path.lexists(source) else "")
            result = verdict.verdict("missing", f"there is no {exercise}.cpp in {student}'s folder{why}.")
            return dict(record, **result, feedback=verdict.feedback(result))
        if os.path.getsize(source) > SOURCE_LIMIT:
            result = verdict.verdict("compile-error", f"{exercise}.cpp is larger than {SOURCE_LIMIT >> 10} KiB.")
            return dict(record, **result, feedback=verdict.feedback(result))
        folder = tempfile.mkdtemp(dir=self.workroot)
        os.chmod(folder, 0o711)
        try:
            result = self.run(exercise, source, folder)
        except Exception as error:  # a fault of the grader's own, which the others' grades need not share
            print(f"counted-string-grade: grading {student}'s {exercise} failed:\n{traceback.format_exc()}",
                  file=sys.stderr, end="")
            result = verdict.verdict("not-graded", f"the grader could not grade {exercise}.cpp ({error!r}): "
                                     "grade it again, and tell the grader's authors if it fails again.")
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        record["score"] = int(result["verdict"] == "pass")
        return dict(record, **result, feedback=verdict.feedback(result))

    def run(self, exercise, source, folder):
        """Compiles and judges one program in `folder`, the grade's own, of
        which the compiler sees the source and the folder it builds in, and
        the program its binary (a copy it cannot write) and a folder of its
        own, empty at each run: nothing that a program writes is read or run
        outside the sandbox but its output."""
        made = {name: os.path.join(folder, name) for name in ("source", "build", "program", "own", "check")}
        for name, path in made.items():
            os.mkdir(path)
            if self.root and name in ("build", "own"):
                os.chown(path, NOBODY, NOBODY)
        shutil.copyfile(source, os.path.join(made["source"], exercise + ".cpp"))
        launcher = os.path.join(self.shared, "launch.py")
        limits = dict(self.limits, **{"output-limit": verdict.OUTPUT_LIMIT})
        compiling = self.wrap(made["source"], shown=[made["source"]], writable=[made["build"]], proc=False)
        command = self.compile + ["-g", "-Wall", "-Wextra"]
        structure = os.path.join(self.facts["exercises"], exercise, "structure.cpp")
        if os.path.isfile(structure):
            # Read before the program is built, so that the compiler sees the same folders as it reads it.
            checking = self.wrap(made["check"], shown=[made["check"]], proc=False)
            includes = verdict.structure_includes(structure)
            structure = verdict.structure_prepared(structure, command, made["source"], made["check"], launcher,
                                                   self.python, limits, reading=compiling, checking=checking)
            command += includes
        else:
            structure = None
        built = os.path.join(made["build"], exercise)
        compiled, output = verdict.contained(command + ["-o", built, exercise + ".cpp"] + self.link,
                                             made["source"], verdict.COMPILE_LIMIT, compiling, launcher,
                                             self.python, limits)
        output = self.cleaned(output)
        if compiled and compiled["ended"] == "timeout":
            return verdict.verdict("compile-error", f"the compiler did not end within {verdict.COMPILE_LIMIT} s.")
        if not compiled or compiled["ended"] != "exit" or compiled["status"] != 0:
            error = verdict.first_error(output)
            return verdict.verdict("compile-error", f"{exercise}.cpp does not compile: {error.splitlines()[0]}",
                                   details=verdict.indented(error), warnings=output)
        program = os.path.join(made["program"], exercise)
        shutil.copyfile(built, program)
        os.chmod(program, 0o755)
        target = os.path.join(self.facts["exercises"], exercise, exercise + ".t")
        running = self.wrap(made["own"], shown=[made["program"]], own=made["own"])
        return verdict.judge(exercise, target, program, folder, self.facts["encoding"], self.options.time_limit,
                             running, launcher, self.python, self.limits, self.valgrind, structure,
                             warnings=output.strip())


def work(grader, tasks, counter, results):
    """A worker: grades the next task until none is left. Its processes are
    a group of their own, which the grader ends with it."""
    os.setpgrp()
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    while True:
        with counter.get_lock():
            index = counter.value
            counter.value += 1
        if index >= len(tasks):
            return
        try:
            results.put((index, grader.grade(*tasks[index]), None))
        except Exception:  # a fault of the grader's own, told in full
            results.put((index, None, traceback.format_exc()))


def progress(done, total, failed, started):
    """The progress line, on a terminal."""
    if not sys.stderr.isatty():
        return
    left = (time.monotonic() - started) / done * (total - done) if done else 0
    line = f"{done}/{total} graded, {failed} failed, about {left:.0f} s left" if done < total else ""
    sys.stderr.write(f"\r\033[K{line}")
    sys.stderr.flush()


def grade_all(grader, tasks, jobs):
    """The records of `tasks`, graded `jobs` at a time."""
    context = multiprocessing.get_context("fork")
    counter, results = context.Value("i", 0), context.Queue()
    workers = [context.Process(target=work, args=(grader, tasks, counter, results))
               for _ in range(min(jobs, len(tasks)))]
    for worker in workers:
        worker.start()
    records = [None] * len(tasks)
    failed, started = 0, time.monotonic()
    try:
        for done in range(1, len(tasks) + 1):
            while True:
                try:
                    index, record, fault = results.get(timeout=1)
                    break
                except queue.Empty:  # is any worker still there?
                    if not any(worker.is_alive() for worker in workers):
                        raise RuntimeError("the grader's workers ended before their work") from None
            if fault:
                raise RuntimeError(f"grading {tasks[index][0]}'s {tasks[index][1]} failed:\n{fault}")
            records[index] = record
            failed += record["verdict"] != "pass"
            progress(done, len(tasks), failed, started)
    finally:
        for worker in workers:
            try:
                os.killpg(worker.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                worker.kill()
            worker.join()
    return records


def listed(options, students, exercises, script):
    """One command per student, each complete in itself."""
    out = os.path.abspath(options.out)
    for student in students:
        # Each value joined to its option, so that a name that starts with - stays a value.
        words = [script, "--jobs=1", f"--time-limit={options.time_limit:g}"]
        words += [f"--exercise={name}" for name in exercises]
        words += ["--no-sandbox"] * options.no_sandbox
        words += [f"--student={student}", f"--out={os.path.join(out, student)}", "--",
                  os.path.abspath(options.submissions)]
        print(" ".join(shlex.quote(word) for word in words))


def main(facts_path, args, script):
    options = parse(args)
    why = not options.list and report.replaced(options.out)[1]
    if why:
        return refuse(why)
    if options.collect:
        records = []
        for folder in options.collect:
            try:
                part = report.read(folder)
            except (OSError, ValueError) as error:
                return refuse(f"{folder} holds no results of a grade ({error})")
            if not part:
                return refuse(f"{folder} holds the results of a grade that graded no program")
            records += part
        seen = {}
        for record in records:
            key = (record["student"], record["exercise"])
            if key in seen:
                return refuse(f"{key[0]}'s {key[1]} is graded twice in the folders given")
            seen[key] = record
        report.write(records, options.out)
        print(f"Collected the results of {len(options.collect)} folder{'s' * (len(options.collect) != 1)}.")
        print(report.summary(records, options.out))
        return 0
    facts = load(facts_path)
    students, exercises, why = the_class(options, facts)
    if why:
        return refuse(why)
    if inside(options.out, options.submissions):
        return refuse(f"--out {options.out} is inside {options.submissions}, where it would be a student's folder")
    if options.list:
        listed(options, students, exercises, script)
        return 0
    workroot = temporary_folder()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        grader = Grader(facts, options, workroot)
        why = grader.stage() or grader.why_not()
        if why:
            return refuse(why)
        tasks = [(student, exercise) for student in students for exercise in exercises]
        records = grade_all(grader, tasks, options.jobs)
    except KeyboardInterrupt:
        return 130
    except RuntimeError as error:
        return refuse(str(error))
    finally:
        shutil.rmtree(workroot, ignore_errors=True)
    report.write(records, options.out)
    print(report.summary(records, options.out))
    if not options.student:
        for name in sorted(os.listdir(options.submissions)):
            why = os.path.isdir(os.path.join(options.submissions, name)) and left_out(options.submissions, name)
            if why:
                print(f"It left out {shown(name)}: {why}.")
    return 0
