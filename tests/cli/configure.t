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
