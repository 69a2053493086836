A student checks an exercise with one command, in its folder. Handed out on
its own (without anything a check of it may have built there), the folder
builds with the installed library (CMAKE_PREFIX_PATH
says where it is). Before the work is done, the check fails, and the lines
that count each operation show what runs too often: here, in `reserve`, the
twelve copy constructions of a growing vector, where the target has five.

  $ cp -R "$SOURCE_DIR/exercises/reserve" reserve
  $ rm -rf reserve/build reserve/*.err
  $ cd reserve
  $ CMAKE_PREFIX_PATH="$PREFIX" cmake --workflow --preset check > check.log 2>&1
  [8]
  $ grep '^[-+]  *[0-9]' check.log
  -       10 operator[]const执行
  +       24 operator[]const执行
  -        5 复制构造函数执行...
  +       12 复制构造函数执行...

With the work done (here, the model solution), the same command passes.

  $ cp "$SOURCE_DIR/exercises/solutions/reserve.cpp" reserve.cpp
  $ CMAKE_PREFIX_PATH="$PREFIX" cmake --workflow --preset check > check.log 2>&1
  $ grep 'tests passed' check.log
  100% tests passed, 0 tests failed out of 1
  $ cd ..

In a clone of the project, the folder builds with the clone's library, and
needs nothing installed. (The clone here holds what that build reads, and
every exercise with the model solutions, as a clone does.)

  $ mkdir clone
  $ cp -R "$SOURCE_DIR/CMakeLists.txt" "$SOURCE_DIR/cmake" "$SOURCE_DIR/string" "$SOURCE_DIR/exercises" clone
  $ rm -rf clone/exercises/*/build clone/exercises/*/*.err
  $ cd clone/exercises/reserve
  $ cmake --workflow --preset check > check.log 2>&1
  [8]
  $ grep -c '^+  *12 复制构造函数执行' check.log
  1
