A handout's check gives the grader's own verdict, from the same code, so a
student reads at home what the teacher's grade will say. Here rule_of_five's
handout, made from this build's folder, with a Couple that declares four of
the five: its output is right, and the structure check that comes with the
handout names what is missing; the grader says the same of the same file.

  $ grade() { PATH=$COUNTED_STRING_OUTER_PATH "$GRADER" "$@"; }
  $ cmake -D EXERCISE=rule_of_five -D OUT=handouts -P "$BUILD_DIR/exercises/handouts.cmake" > /dev/null
  $ ls handouts/rule_of_five
  CMakeLists.txt
  CMakePresets.json
  README.md
  rule_of_five.cpp
  rule_of_five.t
  structure.cpp
  $ cd handouts/rule_of_five
  $ sed '/operator=(Couple&&)/d' "$SOURCE_DIR/exercises/solutions/rule_of_five.cpp" > rule_of_five.cpp
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" cmake --workflow --preset check > check.log 2>&1
  [8]
  $ grep '^structure: ' check.log
  structure: Couple's move assignment is not declared: a Couple assigned a temporary is then copied, every character of its names; declare Couple& operator=(Couple&&) noexcept = default, as the rule of five asks for all five
  $ cd ../..
  $ mkdir -p class/eve
  $ cp handouts/rule_of_five/rule_of_five.cpp class/eve/
  $ grade --out grades class > /dev/null
  $ cut -d , -f 3 grades/grades.csv
  verdict
  structure
  $ "$PYTHON" -c 'import json; print(json.load(open("grades/eve/results.json"))["tests"][0]["output"], end="")' > graded
  $ grep '^structure: ' handouts/rule_of_five/check.log | cmp - graded

With the model solution, the handout's check passes, the structure check
with it:

  $ cp "$SOURCE_DIR/exercises/solutions/rule_of_five.cpp" handouts/rule_of_five/
  $ cd handouts/rule_of_five
  $ CMAKE_PREFIX_PATH="$BUILD_DIR" cmake --workflow --preset check > check.log 2>&1
  $ grep 'tests passed' check.log
  100% tests passed, 0 tests failed out of 1
  $ cd ../..

A folder of exercises without their targets, as an install made before its
build holds, makes no handout, and says why, where it made nothing in
silence; without the glossary of its lines, the same:

  $ mkdir -p copy/swap
  $ cp "$BUILD_DIR/exercises/handouts.cmake" copy/
  $ cp -R "$BUILD_DIR/exercises/template" copy/
  $ cp "$BUILD_DIR/exercises/swap/README.md" "$BUILD_DIR/exercises/swap/swap.cpp" copy/swap/
  $ made() { cmake -D OUT=made -P copy/handouts.cmake 2>&1 | tr -s ' \n' '  ' | grep -o "$1"; }
  $ made "holds no exercise's target (<name>/<name>.t): was the build built before it was installed?"
  holds no exercise's target (<name>/<name>.t): was the build built before it was installed?
  [1]
  $ rm copy/template/glossary.md
  $ made "holds no glossary of the trace lines (template/glossary.md): was the build built before it was installed?"
  holds no glossary of the trace lines (template/glossary.md): was the build built before it was installed?
  [1]
  $ test -e made || echo "nothing made"
  nothing made
