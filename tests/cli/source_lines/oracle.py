# Run by gdb (gdb -batch -x oracle.py --args PROGRAM...), with ORACLE naming
# the file to write: for each call of an operation of the types that writes a
# trace line, as gdb sees the stack at the call, the line of the program's
# own code that called it, FILE:LINE, one a line, in the order of the calls.
# The caller is the first frame above the call that is none of the library's
# or the standard library's functions and lies in none of the system's files;
# FILE is relative to the current folder where it lies below it. Where the
# caller is a special member of a class (a constructor, a destructor or an
# assignment, by its name as gdb demangles it, a thunk's as its function's),
# the first such frame outward that is none is the statement that called
# it: FILE:LINE from :N (from OTHER:N for another file), as
# counted-string-trace places prints a trace's places.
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
SYSTEM = ("/usr/include/", "/usr/local/include/", "/usr/lib/", "/usr/lib64/", "/usr/local/lib/", "/lib/", "/lib64/")
THUNKS = ("non-virtual thunk to ", "virtual thunk to ", "covariant return thunk to ")

out = open(os.environ["ORACLE"], "w")
here = os.getcwd() + "/"


def parts(name):
    """The parts of a qualified name, split at each :: outside <>, () and {}."""
    found, depth, start, k = [], 0, 0, 0
    while k < len(name):
        if name[k] in "<({":
            depth += 1
        elif name[k] in ">)}":
            depth -= 1
        elif depth == 0 and name.startswith("::", k):
            found.append(name[start:k])
            start = k + 2
            k += 1
        k += 1
    found.append(name[start:])
    return found


def without_arguments(part):
    """A part without its template arguments or parameters."""
    for mark in "<(":
        if part.find(mark) > 0:
            part = part[: part.find(mark)]
    return part


def bases(owner):
    """The names of the classes that the class `owner` derives from directly,
    without their scopes or arguments; none where gdb knows no such class."""
    try:
        fields = gdb.lookup_type(owner).fields()
    except (gdb.error, TypeError):
        return []
    return [without_arguments(parts(field.type.name)[-1]) for field in fields if field.is_base_class]


def special(name):
    """Whether the function named `name` is a constructor, a destructor or an
    assignment: named as its class, as ~ and its class, or operator=; or a
    constructor inherited from a base, named as the base. g++ names a
    lambda's closure's constructors and destructor <lambda> and ~<lambda>."""
    if name.startswith(("<lambda>", "~<lambda>")):
        return True
    named = parts(name)
    if len(named) < 2:
        return False
    own, owner = without_arguments(named[-1]), without_arguments(named[-2])
    return own in (owner, "~" + owner, "operator=") or own in bases("::".join(named[:-1]))


def own_frames():
    """The frames of the program's own above the call, outward, as (name, FILE:LINE)."""
    frame = gdb.newest_frame().older()
    while frame is not None:
        function = frame.function()
        # A function without debug information of its own (a thunk that g++
        # builds its function into) by its symbol.
        name = function.name if function is not None else frame.name() or ""
        for thunk in THUNKS:
            if name.startswith(thunk):
                name = name[len(thunk) :]
        sal = frame.find_sal()
        file = sal.symtab.fullname() if sal.symtab is not None else ""
        if file and sal.line > 0 and not name.startswith(OTHERS) and not file.startswith(SYSTEM):
            yield name, (file[len(here) :] if file.startswith(here) else file), sal.line
        frame = frame.older()


def caller():
    frames = own_frames()
    found = next(frames, None)
    if found is None:
        return "no line of the program's own"
    name, file, line = found
    place = file + ":" + str(line)
    if special(name):
        statement = next((outer for outer in frames if not special(outer[0])), None)
        if statement is not None:
            place += " from " + (statement[1] if statement[1] != file else "") + ":" + str(statement[2])
    return place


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
