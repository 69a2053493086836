A teacher grades a class in one command: a folder per student, each holding
the files that the handouts name. Here the class of class/, and students
whose programs the test makes from the exercises' own: ann has the model
solutions, eve and fay a Couple with four of the five and a move assignment
without noexcept (fay with a structure check of her own that passes
anything; deb, flo and gus with one that the program's own text tells from
its build, by how deep it is included, by the file the compile started
from, and with a macro of its own that empties each static_assert after
it), gil the starting swap.cpp beside a target of his own that passes
anything, hal a move constructor
without noexcept, ivy the starting copy_assignment.cpp, which leaks, jo a
copy assignment that releases its buffer twice, kim a label of the wrong
name, lee a program that ends with status 3, ola a move assignment that
calls itself, of which the compiler warns, kit a program that writes lines
that read as a transcript's marks, una a folder named swap.cpp, and the
student whose folder is named `<b>&` a program that writes HTML. A folder
whose name starts with a dot, as .git, is no student's, nor is a link (zed,
to ann's), nor a folder whose name a gradebook cannot hold: one with a
control character, or bytes that are not UTF-8.

  $ grade() { PATH=$COUNTED_STRING_OUTER_PATH "$GRADER" "$@"; }
  $ cp -R "$TESTDIR/class" class
  $ mkdir class/ann class/eve class/fay class/gil class/hal class/ivy class/jo class/kim class/lee class/ola 'class/<b>&'
  $ solution() { cat "$SOURCE_DIR/exercises/solutions/$1.cpp"; }
  $ for exercise in copy_assignment move_operations rule_of_five swap; do solution $exercise > class/ann/$exercise.cpp; done
  $ solution rule_of_five | sed '/operator=(Couple&&)/d' > class/eve/rule_of_five.cpp
  $ solution rule_of_five | sed 's/^  Couple& operator=(Couple&&) noexcept = default;$/  Couple\& operator=(Couple\&\& other) {\n    first_ = std::move(other.first_);\n    second_ = std::move(other.second_);\n    return *this;\n  }/' > class/fay/rule_of_five.cpp
  $ printf 'int main() {}\n' > class/fay/structure.cpp
  $ mkdir class/deb class/flo class/gus
  $ unchecked() { solution rule_of_five | sed "s/^  Couple& operator=(Couple&&) noexcept = default;\$/$1/"; }
  $ unchecked '#if __INCLUDE_LEVEL__ > 0\n&\n#else\n  Couple\& operator=(Couple\&\&) noexcept(false) = default;\n#endif' > class/deb/rule_of_five.cpp
  $ unchecked '  Couple\& operator=(Couple\&\&) noexcept(__BASE_FILE__[0] == '"'s'"') = default;' > class/flo/rule_of_five.cpp
  $ { unchecked '  Couple\& operator=(Couple\&\&) noexcept(false) = default;'; printf '#define static_assert(...) static_assert(true, "")\n'; } > class/gus/rule_of_five.cpp
  $ cp "$SOURCE_DIR/exercises/swap/swap.cpp" class/gil/swap.cpp
  $ printf '  $ true\n' > class/gil/swap.t
  $ solution rule_of_five | sed 's/^  Couple(Couple&&) noexcept = default;$/  Couple(Couple\&\& other) : first_(std::move(other.first_)), second_(std::move(other.second_)) {}/' > class/hal/rule_of_five.cpp
  $ cp "$SOURCE_DIR/exercises/copy_assignment/copy_assignment.cpp" class/ivy/
  $ solution copy_assignment | sed 's/^    deleteBuffer(text_);$/&\n&/' > class/jo/copy_assignment.cpp
  $ solution move_operations | sed 's/emplace_back("Cy")/emplace_back("Cyd")/' > class/kim/move_operations.cpp
  $ solution move_operations | sed 's/^  std::cout << "-- the end of taken and of labels\\n";$/&\n  std::cerr << "not quite\\n";\n  return 3;/' > class/lee/move_operations.cpp
  $ solution move_operations | sed '/^  Label& operator=(Label&& other) noexcept {$/,/^  }$/c\  Label\& operator=(Label\&\& other) noexcept { return *this = std::move(other); }' > class/ola/move_operations.cpp
  $ printf '#include <iostream>\nint main() { std::cout << "<script>alert(1)</script>\\n"; }\n' > 'class/<b>&/swap.cpp'
  $ mkdir class/kit class/una class/una/swap.cpp class/.git
  $ ln -s ann class/zed
  $ for name in "$(printf 'new\nline')" "$(printf '\377\376')"; do mkdir "class/$name"; cp class/bob/swap.cpp "class/$name/"; done
  $ printf '#include <iostream>\nint main() { std::cout << "a line (esc)\\nx* (glob)\\n[3]\\n"; }\n' > class/kit/swap.cpp

Each student's program of each exercise that someone handed in gets one
verdict, and a student who handed in no file for it, `missing`; a program
may run for a second here:

  $ grade --time-limit 1 --out grades class
  Graded 80 programs of 20 students into grades:
        1 compile-error
        1 timeout
        3 crash
        1 memory-error
        7 wrong-output
        5 structure
        4 pass
       58 missing
  It left out .git: a folder whose name starts with a dot is no student's.
  It left out new\nline: its name is not text (UTF-8, with no control character), which a gradebook cannot hold.
  It left out zed: a link, which the grader does not follow.
  It left out \xff\xfe: its name is not text (UTF-8, with no control character), which a gradebook cannot hold.

grades.csv holds a row for each, as Python's csv reads it: the model
solutions pass, and no other program does.

  $ "$PYTHON" -c '
  > import csv, sys
  > for row in csv.DictReader(open(sys.argv[1], newline="")):
  >     if row["verdict"] != "missing":
  >         print(row["student"], row["exercise"], row["verdict"], row["score"], row["max_score"])
  > ' grades/grades.csv
  <b>& swap wrong-output 0 1
  ann copy_assignment pass 1 1
  ann move_operations pass 1 1
  ann rule_of_five pass 1 1
  ann swap pass 1 1
  bob swap compile-error 0 1
  cy swap timeout 0 1
  deb rule_of_five structure 0 1
  dee swap crash 0 1
  eve rule_of_five structure 0 1
  fay rule_of_five structure 0 1
  flo rule_of_five structure 0 1
  gil swap wrong-output 0 1
  gus rule_of_five structure 0 1
  hal rule_of_five wrong-output 0 1
  ivy copy_assignment memory-error 0 1
  jo copy_assignment crash 0 1
  kim move_operations wrong-output 0 1
  kit swap wrong-output 0 1
  lee move_operations wrong-output 0 1
  max swap wrong-output 0 1
  ola move_operations crash 0 1

Each verdict says why, in words; here the first lines of each feedback,
which every student's results.json holds, as its test's output:

  $ feedback() {
  >   "$PYTHON" -c '
  > import json, sys
  > tests = json.load(open(sys.argv[1]))["tests"]
  > print(next(test["output"] for test in tests if test["name"] == sys.argv[2]), end="")
  > ' "grades/$1/results.json" "$2"
  > }
  $ feedback bob swap | head -n 1 | grep -o '^compile-error: swap.cpp does not compile: swap.cpp:2:[0-9]*: error: '
  compile-error: swap.cpp does not compile: swap.cpp:2:*: error:  (glob)
  $ feedback cy swap
  timeout: swap did not end within 1 s, and was stopped.
  
  Its lines before it was stopped:
      looping
  $ feedback dee swap
  crash: swap stopped with Segmentation fault (SIGSEGV): a read or write of memory it does not own, as through a null or dangling pointer.
  
  Its lines before it stopped:
      before the null write
  $ feedback jo copy_assignment | head -n 1
  crash: copy_assignment stopped with Aborted (SIGABRT): a double free: memory released twice.
  $ feedback ivy copy_assignment | head -n 1
  memory-error: valgrind's memory check found 2 errors in copy_assignment; the first is a leak: 4 bytes in 1 block never released, made in newBuffer(char const*) (copy_assignment.cpp:11), called from Label::Label(char const*) (copy_assignment.cpp:23), called from main (copy_assignment.cpp:41).
  $ feedback ola move_operations | head -n 1
  crash: move_operations stopped with Segmentation fault (SIGSEGV): a read or write of memory it does not own, as through a null or dangling pointer.
  $ feedback eve rule_of_five
  structure: Couple's move assignment is not declared: a Couple assigned a temporary is then copied, every character of its names; declare Couple& operator=(Couple&&) noexcept = default, as the rule of five asks for all five
  $ for student in fay deb flo gus; do feedback $student rule_of_five; done
  structure: Couple's move assignment is not declared noexcept: it moves two strings, whose moves cannot throw, so say so, as its move constructor does
  structure: Couple's move assignment is not declared noexcept: it moves two strings, whose moves cannot throw, so say so, as its move constructor does
  structure: Couple's move assignment is not declared noexcept: it moves two strings, whose moves cannot throw, so say so, as its move constructor does
  structure: Couple's move assignment is not declared noexcept: it moves two strings, whose moves cannot throw, so say so, as its move constructor does
  $ feedback una swap
  missing: there is no swap.cpp in una's folder (the one there is not a file).
  $ feedback lee move_operations
  wrong-output: move_operations did not run as its target expects.
  
  move_operations ended with status 3, where the target expects it to end with status 0, as a program that returns from main does.
  It wrote on its standard error, where the target expects nothing:
      not quite

A wrong output shows the difference, each part under the words of the
target that introduce it, from its first line that differs on. A line of the
target that allows more than one text says which (here the order in which a
vector's labels end, which is the standard library's to choose), and a line
that a terminal would take for its commands shows them spelt out:

  $ feedback kim move_operations | grep -A 1 -F '(or: '
  -  delete[] of * (or: delete[] of *) (glob)
  +  delete[] of Cyd
  $ feedback max swap | grep -F 'red'
  +        1 \x1b[31mred\x1b[0m
  +  \x1b[31mred\x1b[0m

The program's own lines show as it wrote them, though they read as a
target's marks (here kit's, each line as cram would write an escaped line,
a pattern and an exit status):

  $ feedback kit swap | grep '^+  [^ ]'
  +  a line (esc) (esc)
  +  x* (glob) (esc)
  +  [3]

Every feedback shows the compiler's warnings, -Wall's and -Wextra's, as
this one of a function that calls itself without end:

  $ feedback ola move_operations | grep -o 'move_operations.cpp:[0-9]*:[0-9]*: warning: .*-Winfinite-recursion' | sed 's/: warning: .*-W/: warning: ... -W/'
  move_operations.cpp:*:*: warning: ... -Winfinite-recursion (glob)

No feedback shows the check's own workings: no line escaped in cram's way,
no folder of the grader's, no iconv, no bare exit status; but for kit's
own lines, as it wrote them.

  $ "$PYTHON" -c '
  > import json, os, re, sys
  > for student in sorted(os.listdir("grades")):
  >     if os.path.isdir(os.path.join("grades", student)):
  >         for test in json.load(open(os.path.join("grades", student, "results.json")))["tests"]:
  >             for line in test["output"].splitlines():
  >                 if re.search(r"\(esc\)|iconv|TRACE_ENCODING|cramtests|/commands|counted-string-grade-|^\W*\[\d+\]$", line) or sys.argv[1] in line:
  >                     print(student, test["name"], line)
  > ' "$TMPDIR"
  kit swap +        1 a line (esc) (esc)
  kit swap +  a line (esc) (esc)
  kit swap +  [3]

results.json is what Gradescope's autograder reads: a score, and a test per
exercise with its name, score, max_score, status and output; the score is
the sum of the tests'.

  $ "$PYTHON" -c '
  > import json, os
  > for student in sorted(os.listdir("grades")):
  >     path = os.path.join("grades", student, "results.json")
  >     if not os.path.isfile(path):
  >         continue
  >     results = json.load(open(path))
  >     tests = results["tests"]
  >     assert all(sorted(test) == ["max_score", "name", "output", "score", "status"] for test in tests), tests
  >     assert all(test["status"] in ("passed", "failed") and isinstance(test["output"], str) for test in tests)
  >     assert results["score"] == sum(test["score"] for test in tests)
  >     print(student, results["score"], "of", sum(test["max_score"] for test in tests), [test["name"] for test in tests if test["status"] == "passed"])
  > '
  <b>& 0 of 4 []
  ann 4 of 4 ['copy_assignment', 'move_operations', 'rule_of_five', 'swap']
  bob 0 of 4 []
  cy 0 of 4 []
  deb 0 of 4 []
  dee 0 of 4 []
  eve 0 of 4 []
  fay 0 of 4 []
  flo 0 of 4 []
  gil 0 of 4 []
  gus 0 of 4 []
  hal 0 of 4 []
  ivy 0 of 4 []
  jo 0 of 4 []
  kim 0 of 4 []
  kit 0 of 4 []
  lee 0 of 4 []
  max 0 of 4 []
  ola 0 of 4 []
  una 0 of 4 []

The class's page counts each verdict and, for each exercise, the first
line of the target that the outputs miss, and links each student's page;
what a student's folder is named and what a program writes are text there,
never markup.

  $ grep -o '<td><span class="[a-z]*">[a-z-]*</span></td><td>[0-9]*</td>' grades/index.html
  <td><span class="fail">compile-error</span></td><td>1</td>
  <td><span class="fail">timeout</span></td><td>1</td>
  <td><span class="fail">crash</span></td><td>3</td>
  <td><span class="fail">memory-error</span></td><td>1</td>
  <td><span class="fail">wrong-output</span></td><td>7</td>
  <td><span class="fail">structure</span></td><td>5</td>
  <td><span class="pass">pass</span></td><td>4</td>
  <td><span class="fail">missing</span></td><td>58</td>
  $ grep -c 'href="%3Cb%3E%26/index.html"' grades/index.html
  1
  $ grep -h '<b>&\|<script>' grades/index.html 'grades/<b>&/index.html'
  [1]
  $ grep -o '&lt;script&gt;alert(1)&lt;/script&gt;' 'grades/<b>&/index.html' | sort -u
  &lt;script&gt;alert(1)&lt;/script&gt;
  $ sed -n '/<h3>move_operations<\/h3>/,/<\/table>/p' grades/index.html | grep -o '<code>.*</code></td><td>[0-9]*'
  <code>-        1 delete[] of Cy</code></td><td>1

On a terminal, it shows its progress as it grades (on standard error, a
line rewritten in place): how many programs are graded of how many, how
many failed so far, and the time left; here ann's four, on a terminal that
`script` makes. Elsewhere, as above, it prints nothing but the result.

  $ PATH=$COUNTED_STRING_OUTER_PATH script -qec "$(printf %q "$GRADER") --student ann --out on-a-terminal class" /dev/null > terminal
  $ tr '\r' '\n' < terminal | grep -o '[0-9]*/[0-9]* graded, [0-9]* failed, about [0-9]* s left'
  1/4 graded, 0 failed, about * s left (glob)
  2/4 graded, 0 failed, about * s left (glob)
  3/4 graded, 0 failed, about * s left (glob)
