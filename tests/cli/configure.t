A build with sanitizers installs nothing, and says why: its library would
need the sanitizers' runtime in every program that links it.

  $ cmake -S "$SOURCE_DIR" -B build -DCOUNTED_STRING_SANITIZE=ON -DCOUNTED_STRING_BUILD_TESTS=OFF | grep Installing
  -- Installing nothing: a library built with sanitizers needs their runtime in every program that links it
  $ cmake --install build --prefix prefix
  -- Install configuration: "*" (glob)

Configuration refuses a trace encoding that it does not know, and names the
ones it knows. (This configures the same build folder again, which has found
its compiler already.)

  $ cmake build -DCOUNTED_STRING_TRACE_ENCODING=Latin-1 > /dev/null
  CMake Error at cmake/CountedStringBuildOptions.cmake:* (message): (glob)
    COUNTED_STRING_TRACE_ENCODING is 'Latin-1'; it must be GBK or UTF-8.
  Call Stack (most recent call first):
    CMakeLists.txt:* (include) (glob)
  
  
  [1]

A build folder whose path holds ':' cannot be put on the transcripts' PATH,
whose entries that character separates, so a build with tests refuses it.

  $ cmake -S "$SOURCE_DIR" -B build:2 > /dev/null
  CMake Error at cmake/CountedStringTranscripts.cmake:* (message): (glob)
    The build folder's path holds ':', which separates the entries of PATH, so
    its programs cannot be put on the transcripts' PATH.  Build in a folder
    without ':', or configure with -DCOUNTED_STRING_BUILD_TESTS=OFF.  The build
    folder is:
  
      */build:2 (glob)
  Call Stack (most recent call first):
    CMakeLists.txt:* (include) (glob)
  
  
  [1]
