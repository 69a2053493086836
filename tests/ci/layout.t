The build finds the lessons, the exercises and the transcripts in their
folders, and configure stops, naming the file, where one is half there. Here
on a copy of the tree, configured once, and again after each change; only a
configure that stops prints anything, its error.

  $ mkdir tree
  $ for entry in "$SOURCE_DIR"/*; do [ "${entry##*/}" = build ] || cp -R "$entry" tree; done
  $ configure() { cmake -S tree -B build -G "$CMAKE_GENERATOR" "$@" > log 2>&1 || sed -n '/^CMake Error/,/^$/{/^Call Stack/q;p;}' log; }
  $ configure

A lesson is a program and its transcript, and nothing else to edit: two new
files give a new test. Either file alone stops configure.

  $ printf 'int main() {}\n' > tree/lessons/probe.cpp
  $ printf '  $ probe\n' > tree/lessons/probe.t
  $ configure
  $ ctest --test-dir build -N | grep -o 'lessons\.probe$'
  lessons.probe
  $ mv tree/lessons/probe.t tree/lessons/probe.t.aside
  $ configure
  CMake Error at lessons/CMakeLists.txt:* (message): (glob)
    The lesson probe has no lessons/probe.t: a lesson is a program and its
    transcript, lessons/probe.cpp and lessons/probe.t.
  
  $ mv tree/lessons/probe.t.aside tree/lessons/probe.t
  $ rm tree/lessons/probe.cpp
  $ configure
  CMake Error at lessons/CMakeLists.txt:* (message): (glob)
    The lesson probe has no lessons/probe.cpp: a lesson is a program and its
    transcript, lessons/probe.cpp and lessons/probe.t.
  
  $ rm tree/lessons/probe.t

An exercise needs its task, its starting program, its target and its model
solution, and a model solution its exercise.

  $ mv tree/exercises/solutions/swap.cpp swap.cpp
  $ configure
  CMake Error at exercises/CMakeLists.txt:* (message): (glob)
    The exercise swap has no exercises/solutions/swap.cpp: an exercise is a
    folder with its task (README.md), its starting program and its target
    (swap.cpp and swap.t), and a model solution in solutions/.
  
  $ mv swap.cpp tree/exercises/solutions/swap.cpp
  $ printf 'int main() {}\n' > tree/exercises/solutions/probe.cpp
  $ configure
  CMake Error at exercises/CMakeLists.txt:* (message): (glob)
    exercises/solutions/probe.cpp is the model solution of no exercise: there
    is no folder exercises/probe.
  
  $ rm tree/exercises/solutions/probe.cpp

A transcript in a folder whose CMakeLists.txt adds none is not left out in
silence either.

  $ mkdir tree/tests/new
  $ printf '  $ true\n' > tree/tests/new/new.t
  $ configure
  CMake Error at tests/CMakeLists.txt:* (message): (glob)
    No test runs the transcripts tests/new/new.t:
    counted_string_add_transcripts() in a folder's CMakeLists.txt adds its
    transcripts, and an exercise's folder holds its target alone.

A build without the demo has the tests of everything else; the demo's are
tests that do not run, as configure says.

  $ rm -r tree/tests/new
  $ configure -DCOUNTED_STRING_BUILD_DEMO=OFF
  $ grep -o 'Not run: .*: COUNTED_STRING_BUILD_DEMO is off' log
  Not run: cli.demo, cli.allocations, cli.lost_output: COUNTED_STRING_BUILD_DEMO is off
  Not run: memcheck.counted-string-demo: COUNTED_STRING_BUILD_DEMO is off
  Not run: package.installed_demo: COUNTED_STRING_BUILD_DEMO is off
  $ ctest --test-dir build -N | grep -o ' cli\.demo .*'
   cli.demo (Disabled)

A test that this machine cannot run, for a tool it lacks, is still a test,
DISABLED, and its group's test <group>.machine says which and why: skipped
on a user's machine, which never fails for its surroundings, but failed in
CI, where COUNTED_STRING_CI is set and every tool is installed. Here the
copy looks for a valgrind that no machine has, in a build of its own:

  $ sed -i 's/find_program(COUNTED_STRING_VALGRIND valgrind)/find_program(COUNTED_STRING_VALGRIND no-such-valgrind)/' tree/cmake/CountedStringValgrind.cmake
  $ cmake -S tree -B no-valgrind -G "$CMAKE_GENERATOR" > log 2>&1
  $ grep -o 'Not run: memcheck.counted-string-demo, .*' log
  Not run: memcheck.counted-string-demo, memcheck.counted-string-tests, memcheck.helgrind, memcheck.helgrind-cout, memcheck.helgrind-source-lines, memcheck.memcheck: valgrind was not found (Debian: valgrind)
  $ machine() { ctest --test-dir no-valgrind -R '^memcheck\.machine$' > log 2>&1; echo "status $?: $(grep -o '[*]*Skipped\|[*]*Failed\|Passed' log | sed -n 1p)"; }
  $ env -u COUNTED_STRING_CI sh -c "$(declare -f machine); machine"
  status 0: ***Skipped
  $ COUNTED_STRING_CI=1 sh -c "$(declare -f machine); machine"
  status 8: ***Failed

A transcript's time limit is a number of seconds above 0: CTest takes a
TIMEOUT of 0 for no limit at all, so configure refuses it.

  $ mkdir tree/tests/limit
  $ printf '  $ true\n' > tree/tests/limit/limit.t
  $ printf 'counted_string_add_transcripts(limit PROPERTIES TIMEOUT 0)\n' > tree/tests/limit/CMakeLists.txt
  $ echo 'add_subdirectory(limit)' >> tree/tests/CMakeLists.txt
  $ configure
  CMake Error at cmake/CountedStringTranscripts.cmake:* (message): (glob)
    A transcript's TIMEOUT is a number of seconds above 0, not '0': 0 would let
    it run without end.
