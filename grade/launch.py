"""Runs one program within limits, and records how it ended.

    launch.py --record FD [--copy FD] [--pass FD] [--time-limit SECONDS]
              [--output-limit BYTES] [--memory BYTES] [--processes N] -- PROGRAM [ARGUMENT...]

The program's standard output and standard error pass through to this
process's own, and a copy of its standard output goes to the file
descriptor --copy. It is stopped once it has run --time-limit seconds, or
written more than --output-limit bytes in all, the rest of its output
dropped; once it ends, so does every process it started that is still
running, whatever its group or session. The record and the copy go to file
descriptors that the program does not inherit (--pass gives it one), and
this process cannot be traced: the program, which runs as the same user,
can write neither. --memory limits its address space, --processes the
processes of its user (counted in its own user namespace, where a sandbox
gives it one), and a file it writes to --output-limit; it leaves no core
file, and gains no privilege from a set-user-ID file. The record, a JSON
object written to --record, says how it ended: "ended" is "exit",
"signal", "timeout" or "output" (stopped at the output limit), with its
"status" or "signal", the "seconds" it ran, and the first part of what it
wrote on standard error, as text. This script then exits as a shell reports
the program: its status, or 128 plus the signal's number (137 where it was
stopped). It needs Python's standard library alone, so that it runs inside
a sandbox that sees nothing else of the grader.
"""
import ctypes
import json
import os
import resource
import selectors
import signal
import subprocess
import sys
import time

KEPT_ERRORS = 8192
PR_SET_DUMPABLE, PR_SET_CHILD_SUBREAPER, PR_SET_NO_NEW_PRIVS = 4, 36, 38


def guard():
    """Makes this process one that no other may trace or read the files of
    (through /proc), the parent of each process that the program leaves
    behind, and one whose programs gain no privilege (a set-user-ID file
    runs as the user)."""
    try:
        prctl = ctypes.CDLL(None, use_errno=True).prctl
    except (OSError, AttributeError):
        return  # not Linux
    for option in (PR_SET_DUMPABLE, 0), (PR_SET_CHILD_SUBREAPER, 1), (PR_SET_NO_NEW_PRIVS, 1):
        prctl(*option, 0, 0, 0)


def limiter(memory, processes, output):
    """What the program's process sets before it starts the program."""
    def limit():
        wanted = [(resource.RLIMIT_CORE, 0), (resource.RLIMIT_AS, memory),
                  (resource.RLIMIT_NPROC, processes), (resource.RLIMIT_FSIZE, output)]
        for kind, value in wanted:
            if value:
                try:
                    resource.setrlimit(kind, (value, value))
                except (ValueError, OSError):
                    pass  # a system that does not keep this limit
    return limit


def stop(process):
    """Ends the program and every process of its group."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def children():
    """The processes whose parent this one is, from /proc (none without it)."""
    found = []
    try:
        names = os.listdir("/proc")
    except OSError:
        return found
    for name in names:
        try:
            with open(f"/proc/{name}/stat", "rb") as file:
                parent = int(file.read().rsplit(b")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        if parent == os.getpid():
            found.append(int(name))
    return found


def end_the_rest():
    """Ends each process that the program left behind, in a group or a
    session of its own: each is this one's, as its parent or, once its
    parent has ended, as the one it falls to."""
    while True:
        left = children()
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass


def run(program, time_limit, output_limit, memory, processes, copy, passed):
    """Runs `program`; how it ended, as the record says it."""
    started = time.monotonic()
    process = subprocess.Popen(program, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True, pass_fds=passed,
                               preexec_fn=limiter(memory, processes, output_limit))
    outputs = {process.stdout.fileno(): sys.stdout.buffer, process.stderr.fileno(): sys.stderr.buffer}
    errors = bytearray()
    written = 0
    ended = None
    with selectors.DefaultSelector() as streams:
        for stream in outputs:
            streams.register(stream, selectors.EVENT_READ)
        while streams.get_map() and ended is None:
            left = started + time_limit - time.monotonic()
            if left <= 0:
                ended = "timeout"
                break
            events = streams.select(min(left, 0.2))
            if not events and process.poll() is not None:
                break  # it has ended: what a process it started keeps open is that one's
            for key, _ in events:
                chunk = os.read(key.fd, 65536)
                if not chunk:
                    streams.unregister(key.fd)
                    continue
                if written + len(chunk) > output_limit:
                    chunk = chunk[:output_limit - written]
                    ended = "output"
                written += len(chunk)
                if key.fd == process.stderr.fileno() and len(errors) < KEPT_ERRORS:
                    errors += chunk[:KEPT_ERRORS - len(errors)]
                elif key.fd == process.stdout.fileno() and copy:
                    copy.write(chunk)
                try:
                    outputs[key.fd].write(chunk)
                    outputs[key.fd].flush()
                except BrokenPipeError:
                    outputs[key.fd] = open(os.devnull, "wb")
                if ended:
                    break
    if ended is None:
        try:
            process.wait(max(0.0, started + time_limit - time.monotonic()))
        except subprocess.TimeoutExpired:
            ended = "timeout"
    stop(process)
    status = process.wait()
    end_the_rest()
    record = {"seconds": round(time.monotonic() - started, 3),
              "stderr": errors.decode("utf-8", errors="replace")}
    if ended:
        record.update(ended=ended, status=128 + signal.SIGKILL)
    elif status < 0:
        record.update(ended="signal", signal=-status, status=128 - status)
    else:
        record.update(ended="exit", status=status)
    return record


def main(args):
    options = {"--record": None, "--copy": None, "--pass": None, "--time-limit": "10",
               "--output-limit": "1048576", "--memory": "0", "--processes": "0"}
    while args and args[0] != "--":
        if args[0] not in options or len(args) < 2:
            print(f"launch.py: what it does not take: {args[0]}", file=sys.stderr)
            return 2
        options[args[0]] = args[1]
        args = args[2:]
    if not args[1:] or not options["--record"]:
        print("usage: launch.py --record FD [options] -- PROGRAM [ARGUMENT...]", file=sys.stderr)
        return 2
    guard()
    copy = os.fdopen(int(options["--copy"]), "wb") if options["--copy"] else None
    passed = (int(options["--pass"]),) if options["--pass"] else ()
    try:
        record = run(args[1:], float(options["--time-limit"]), int(options["--output-limit"]),
                     int(options["--memory"]), int(options["--processes"]), copy, passed)
    except OSError as error:
        record = {"ended": "exit", "status": 127, "seconds": 0.0,
                  "stderr": f"{args[1]}: cannot be run: {error.strerror}\n"}
    finally:
        if copy:
            copy.close()
    with os.fdopen(int(options["--record"]), "w", encoding="utf-8") as file:
        json.dump(record, file)
    return record["status"]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
