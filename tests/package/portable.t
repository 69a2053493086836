The installed package names no file of the machine that built it: its CMake
files, its pkg-config file and the grader's facts name the library by the
prefix they are in, no folder of the build or its sources, no library of
this build's compiler by its path, libbacktrace among them, which a static
library carries inside itself and a shared one links in (the grader's
compiler and valgrind by their names). So a consumer whose compiler is
upgraded, or lies elsewhere, links it. Here those folders, the compiler's
as the compiler names them and as they really are, appear in none of those
files:

  $ for file in "$(c++ -print-libgcc-file-name)" "$(c++ -print-file-name=libbacktrace.a)"; do
  >   case $file in /*) dirname "$file"; readlink -f "$(dirname "$file")";; esac
  > done | sort -u > compiler-folders
  $ grep -c / compiler-folders > /dev/null
  $ printf '%s\n' "$BUILD_DIR" "$SOURCE_DIR" >> compiler-folders
  $ ls -d "$CMAKE_PACKAGE_DIR"/*.cmake "$PREFIX/$PKGCONFIG_DIR"/*.pc "$DATA_DIR"/counted_string/exercises/grade.json > package-files
  $ grep -c '/grade[.]json$' package-files
  1
  $ grep -c '/counted_string-targets[.]cmake$' package-files
  1
  $ grep -c '/counted_string[.]pc$' package-files
  1
  $ tr '\n' '\0' < package-files | xargs -0 grep -l -F -f compiler-folders || echo "no file names them"
  no file names them
