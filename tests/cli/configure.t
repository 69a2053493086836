Configuration refuses a trace encoding that it does not know, and names the
ones it knows.

  $ cmake -S "$SOURCE_DIR" -B unknown-encoding -DCOUNTED_STRING_TRACE_ENCODING=Latin-1 -DCOUNTED_STRING_BUILD_TESTS=OFF > /dev/null
  CMake Error at cmake/CountedStringBuildOptions.cmake:* (message): (glob)
    COUNTED_STRING_TRACE_ENCODING is 'Latin-1'; it must be GBK or UTF-8.
  Call Stack (most recent call first):
    CMakeLists.txt:* (include) (glob)
  
  
  [1]

A build with sanitizers installs nothing, and says why: its library would
need the sanitizers' runtime in every program that links it.

  $ cmake -S "$SOURCE_DIR" -B sanitized -DCOUNTED_STRING_SANITIZE=ON -DCOUNTED_STRING_BUILD_TESTS=OFF | grep Installing
  -- Installing nothing: a library built with sanitizers needs their runtime in every program that links it
  $ cmake --install sanitized --prefix prefix
  -- Install configuration: "*" (glob)
