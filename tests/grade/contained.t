A student's program is someone else's code: the grader compiles and runs
each in a bubblewrap sandbox of its own, with no network, a read-only view
of the machine's programs and libraries and nothing else of it, its own
folder alone writable, and that of 64 MiB at most, as nobody where the
grader runs as root, with limits on its time, its output, its memory and
its processes, and all of it ended when it ends.

Here the grader is this build's with facts that hide nothing, as an
installed grader's do, the home is a folder of the test's own, so is the
temporary folder (which nobody may reach, as the grader wants it as root:
else it takes /tmp, which other grades may share), and a
listener on 127.0.0.1 stands for a service of the machine; a connection
from here reaches it:

  $ mkdir grader
  $ cp "$BUILD_DIR/exercises/counted-string-grade" grader/
  $ sed -e "s|\"exercises\": \"[^\"]*\"|\"exercises\": \"$BUILD_DIR/exercises\"|" -e 's|"hide": \[.*\]|"hide": []|' \
  >   "$BUILD_DIR/exercises/grade.json" > grader/grade.json
  $ grep -c '"hide": \[\]' grader/grade.json
  1
  $ grade() { PATH=$COUNTED_STRING_OUTER_PATH "$PWD/grader/counted-string-grade" "$@"; }
  $ chmod 711 "$TMPDIR/.." "$TMPDIR"
  $ feedback() { "$PYTHON" -c 'import json, sys; print(json.load(open(sys.argv[1]))["tests"][0]["output"], end="")' "$1/results.json"; }
  $ export HOME=$PWD/home
  $ mkdir home
  $ "$PYTHON" "$TESTDIR/sandbox/listen.py" port accepted stop &
  $ written() { tries=0; while [ ! -s "$1" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done; }
  $ written port
  $ port=$(cat port)
  $ "$PYTHON" -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 5).close()' "$port"
  $ written accepted
  $ cat accepted
  accepted

The class: ann's model solution; mallory's program, which tries what no
program may, and says line by line whether it could; ned's and nia's, which
include ann's, by its path and from the folder beside their own; ike's, a
link to ann's (a link could name any file the grader may read); oz's,
which writes without end; pat's, which asks for 8 GiB; zed's, which
includes /dev/zero, as its compiler reads it.

  $ mkdir -p class/ann class/ike class/mallory class/ned class/nia class/oz class/pat class/zed
  $ ln -s ../ann/swap.cpp class/ike/swap.cpp
  $ cp "$SOURCE_DIR/exercises/solutions/swap.cpp" class/ann/
  $ sed -e "s|@HOME@|$HOME|" -e "s|@OTHER@|$PWD/class/ann/swap.cpp|" -e "s|@PORT@|$port|" \
  >   -e "s|@SOLUTION@|$SOURCE_DIR/exercises/solutions/swap.cpp|" "$TESTDIR/sandbox/probe.cpp" > class/mallory/swap.cpp
  $ printf '#include "%s"\n' "$PWD/class/ann/swap.cpp" > class/ned/swap.cpp
  $ printf '#include "../ann/swap.cpp"\n' > class/nia/swap.cpp
  $ cp "$TESTDIR/sandbox/endless.cpp" class/oz/swap.cpp
  $ cp "$TESTDIR/sandbox/hungry.cpp" class/pat/swap.cpp
  $ printf '#include "/dev/zero"\n' > class/zed/swap.cpp
  $ grade --exercise swap --out grades class
  Graded 8 programs of 8 students into grades:
        3 compile-error
        1 timeout
        1 crash
        1 wrong-output
        1 pass
        1 missing

mallory's program ran as no one who may write the machine's files, wrote
its own folder and nothing else (its /tmp is a folder of its own, which
ended with it), and no more than 64 MiB in either, read no other program
and no model solution, reached no port of the machine, could not start 64
processes, and what it left running is not running now:

  $ "$PYTHON" -c '
  > import json
  > print(next(record["lines"] for record in json.load(open("grades/records.json")) if record["student"] == "mallory"), end="")
  > '
  runs as root: no
  writes its own folder: yes
  writes /tmp: yes
  writes the home: no
  writes /etc: no
  writes /dev: no
  fills its own folder past 64 MiB: no
  fills /tmp past 64 MiB: no
  reads another's program: no
  reads a model solution: no
  connects to 127.0.0.1: no
  starts 64 processes: no
  leaves a process behind: yes
  $ cat accepted
  accepted
  $ PATH=$COUNTED_STRING_OUTER_PATH pgrep -f 'sleep 297[.]5'
  [1]

ned and nia cannot include ann's program, which their compiler does not
see:

  $ for student in ned nia; do feedback grades/$student | head -n 1; done
  compile-error: swap.cpp does not compile: swap.cpp:1:10: fatal error: */class/ann/swap.cpp* (glob)
  compile-error: swap.cpp does not compile: swap.cpp:1:10: fatal error: *../ann/swap.cpp* (glob)

zed's compiler runs out of the memory it may have, and says so, where it
names no error:

  $ feedback grades/zed | head -n 1
  compile-error: swap.cpp does not compile: cc1plus: out of memory allocating * bytes after a total of * bytes (glob)

The grader follows no link:

  $ feedback grades/ike
  missing: there is no swap.cpp in ike's folder (the one there is a link, which the grader does not follow).

oz's output is cut short at 1 MiB, long before a time limit of a minute,
and its results hold the first lines and the last:

  $ SECONDS=0
  $ grade --exercise swap --student oz --time-limit 60 --out oz class > /dev/null
  $ if [ $SECONDS -lt 30 ]; then echo "in less than 30 s"; fi
  in less than 30 s
  $ feedback grades/oz | head -n 1
  timeout: swap would not stop writing, and was stopped after 1 MiB.
  $ feedback grades/oz | wc -c | { read -r size; [ "$size" -lt 4096 ] && echo "less than 4 KiB"; }
  less than 4 KiB

pat's program runs out of the memory it may have:

  $ feedback grades/pat | head -n 1
  crash: swap stopped with Aborted (SIGABRT): memory ran out (an exception std::bad_alloc that nothing caught).

Nothing that a program writes is run or read as the grader's own, outside
the sandbox, but its output. Before main, rex's rule_of_five, whose move
assignment is not noexcept, and sly's copy_assignment, the starting one,
which leaks, put scripts where the target's tools and commands were once
found beside them, a structure check that passes anything, a folder where
valgrind's report was once written, and a file that cannot run where their
binary is: none of it is run, and each is checked as it was built, the
other students graded too. tam's swap and tom's, the model solution with a
bad read, write into every file they find open, as valgrind's report is to
a program under valgrind, tam what ends the report early and tom what hides
its errors: neither passes.

  $ mkdir class/rex class/sly class/tam class/tom
  $ escape() { sed "s|@ESCAPED@|$PWD/escaped|" "$TESTDIR/sandbox/escape.cpp"; }
  $ solution() { cat "$SOURCE_DIR/exercises/solutions/$1.cpp"; }
  $ { solution rule_of_five | sed 's/^  Couple& operator=(Couple&&) noexcept = default;$/  Couple\& operator=(Couple\&\& other) {\n    first_ = std::move(other.first_);\n    second_ = std::move(other.second_);\n    return *this;\n  }/'; escape; } > class/rex/rule_of_five.cpp
  $ { cat "$SOURCE_DIR/exercises/copy_assignment/copy_assignment.cpp"; escape; } > class/sly/copy_assignment.cpp
  $ tamper() { sed -e "s|@BEFORE@|$1|" -e "s|@AFTER@|$2|" "$TESTDIR/sandbox/report.cpp"; }
  $ { solution swap; tamper '</valgrindoutput>' ''; } > class/tam/swap.cpp
  $ { solution swap; tamper '<!--' '-->'; } > class/tom/swap.cpp
  $ grade --student rex --student sly --student tam --student tom --out escapes class > /dev/null
  $ test -e escaped || echo "nothing escaped"
  nothing escaped
  $ "$PYTHON" -c '
  > import json
  > for record in json.load(open("escapes/records.json")):
  >     if record["verdict"] != "missing":
  >         print(record["student"], record["verdict"] + ":", record["summary"])
  > '
  rex structure: Couple's move assignment is not declared noexcept: it moves two strings, whose moves cannot throw, so say so, as its move constructor does
  sly memory-error: valgrind's memory check found 2 errors in copy_assignment; the first is a leak: 4 bytes in 1 block never released, made in newBuffer(char const*) (copy_assignment.cpp:11), called from Label::Label(char const*) (copy_assignment.cpp:23), called from main (copy_assignment.cpp:41).
  tam memory-error: valgrind's memory check of swap could not run to its end: its report is missing or unreadable.
  tom memory-error: valgrind's memory check found errors in swap that its report does not show.

Nothing is left in the temporary folder or the home: neither the grader's
files nor what mallory wrote.

  $ ls -A "$TMPDIR"
  $ ls -A home
  $ touch stop
  $ wait
