# Run by gdb (gdb -batch -x oracle.py --args PROGRAM...), with ORACLE naming
# the file to write: for each call of an operation of the types that writes a
# trace line, as gdb sees the stack at the call, the line of the program's
# own code that called it, FILE:LINE, one a line, in the order of the calls.
# The caller is the first frame above the call that is none of the library's
# or the standard library's functions and lies in none of the system's files;
# FILE is relative to the current folder where it lies below it.
import os

import gdb

TRACED = [
    "counted::String::String",
    "counted::String::operator=",
    "counted::String::operator[]",
    "counted::MovableString::MovableString",
    "counted::MovableString::operator=",
    "counted::MovableString::operator[]",
    "counted::MovableString::~MovableString",
    "counted::MovableString::swap",
]
OTHERS = ("counted::", "std::", "__gnu_cxx::", "__cxx")
SYSTEM = ("/usr/", "/lib/")

out = open(os.environ["ORACLE"], "w")
here = os.getcwd() + "/"


def caller():
    frame = gdb.newest_frame().older()
    while frame is not None:
        function = frame.function()
        name = function.name if function is not None else ""
        sal = frame.find_sal()
        file = sal.symtab.fullname() if sal.symtab is not None else ""
        if file and sal.line > 0 and not name.startswith(OTHERS) and not file.startswith(SYSTEM):
            return (file[len(here):] if file.startswith(here) else file) + ":" + str(sal.line)
        frame = frame.older()
    return "no line of the program's own"


class Traced(gdb.Breakpoint):
    def stop(self):
        # A shared library's function is reached through its stub in the
        # program's PLT, where gdb stops as well: one call, one line.
        if not (gdb.newest_frame().name() or "").endswith("@plt"):
            out.write(caller() + "\n")
        return False


gdb.execute("set pagination off")
gdb.execute("set breakpoint pending on")
for function in TRACED:
    Traced(function, internal=True)
gdb.execute("run")
out.close()
