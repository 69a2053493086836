A build with sanitizers installs nothing, and says why: its library would
need the sanitizers' runtime in every program that links it.

  $ cmake -S "$SOURCE_DIR" -B build -DCOUNTED_STRING_SANITIZE=ON -DCOUNTED_STRING_BUILD_TESTS=OFF | grep Installing
  -- Installing nothing: a library built with sanitizers needs their runtime in every program that links it
  $ cmake --install build --prefix prefix
  -- Install configuration: "*" (glob)

Configuration refuses a trace encoding or language that it does not know,
near misses among them, and names the ones it knows. (This configures the
same build folder again, which has found its compiler already.)

  $ for encoding in Latin-1 UTF8 utf-8 gbk ''; do
  >   cmake build -DCOUNTED_STRING_TRACE_ENCODING="$encoding" > log 2>&1
  >   echo "status $?: $(grep -o 'ENCODING is .*' log)"
  > done
  status 1: ENCODING is 'Latin-1'; it must be GBK or UTF-8.
  status 1: ENCODING is 'UTF8'; it must be GBK or UTF-8.
  status 1: ENCODING is 'utf-8'; it must be GBK or UTF-8.
  status 1: ENCODING is 'gbk'; it must be GBK or UTF-8.
  status 1: ENCODING is ''; it must be GBK or UTF-8.
  $ for language in english Chinese, ''; do
  >   cmake build -DCOUNTED_STRING_TRACE_ENCODING=GBK -DCOUNTED_STRING_TRACE_LANGUAGE="$language" > log 2>&1
  >   echo "status $?: $(grep -o 'LANGUAGE is .*' log)"
  > done
  status 1: LANGUAGE is 'english'; it must be Chinese or English.
  status 1: LANGUAGE is 'Chinese,'; it must be Chinese or English.
  status 1: LANGUAGE is ''; it must be Chinese or English.

A build folder whose path holds ':' cannot be put on the transcripts' PATH,
whose entries that character separates (nor '"' or '\' in their record):
such a build runs no transcript, and says so, and builds and runs the rest.

  $ cmake -S "$SOURCE_DIR" -B build:2 > log
  $ grep -o "Not run: docs.lecture, docs.links, docs.runs: .*" log
  Not run: docs.lecture, docs.links, docs.runs: the build's or the sources' path holds ':', '"' or '\', which PATH or transcripts.json cannot hold

A build with the option COUNTED_STRING_SOURCE_LINES off says so to a
program that asks for source lines, not that it lacks libbacktrace (a
native build, whatever this build's toolchain and compiler):

  $ env -u CMAKE_TOOLCHAIN_FILE -u CXX cmake -S "$SOURCE_DIR" -B off -G "$CMAKE_GENERATOR" -DCOUNTED_STRING_SOURCE_LINES=OFF -DCOUNTED_STRING_BUILD_TESTS=OFF -DCOUNTED_STRING_BUILD_TIMELINE=OFF -DCOUNTED_STRING_BUILD_LESSONS=OFF > log
  $ cmake --build off --target counted-string-demo > log
  $ COUNTED_STRING_SOURCE_LINES=1 off/app/counted-string-demo 2>&1 > /dev/null
  counted-string: COUNTED_STRING_SOURCE_LINES is set, but this build of the library cannot name source lines: it was built with the CMake option COUNTED_STRING_SOURCE_LINES off
