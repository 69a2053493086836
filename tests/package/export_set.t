A project that includes counted_string's sources with add_subdirectory and
installs an export set of its own, holding a library that links
counted_string::counted_string, must install counted_string as well: CMake
refuses an export set whose targets need one that is in no export set. An
included copy installs nothing unless it is asked to, so without
COUNTED_STRING_INSTALL such a project cannot be configured:

  $ cmake -S "$TESTDIR/exporting" -B without -DEXPORT_ITS_LIBRARY=OFF -DCOUNTED_STRING_SOURCE_DIR="$SOURCE_DIR" > without.log 2>&1
  [1]
  $ grep -o 'requires target "counted_string" that is not in any export set' without.log
  requires target "counted_string" that is not in any export set

With COUNTED_STRING_INSTALL on, the included copy installs its library, its
headers and its own export set, counted_string-targets, which the project's
export set then refers to, and the project is configured:

  $ cmake -S "$TESTDIR/exporting" -B with -DEXPORT_ITS_LIBRARY=ON -DCOUNTED_STRING_SOURCE_DIR="$SOURCE_DIR" > with.log 2>&1
