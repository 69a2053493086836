The MinGW build links the C++ runtime into each program, so a DLL of the
library would bring a second runtime with a second std::cout, and the trace
lines would go where the program never looks. Configuration refuses it.

  $ cmake -S "$SOURCE_DIR" -B mingw-shared -DBUILD_SHARED_LIBS=ON -DCOUNTED_STRING_BUILD_TESTS=OFF > /dev/null
  CMake Error at cmake/CountedStringBuildOptions.cmake:* (message): (glob)
    The MinGW build is static: its programs link the C++ runtime into
    themselves (-static in CMAKE_EXE_LINKER_FLAGS), so with
    BUILD_SHARED_LIBS=ON the programs and the DLL would each hold their own
    std::cout.  Configure with -DBUILD_SHARED_LIBS=OFF.
  Call Stack (most recent call first):
    CMakeLists.txt:* (include) (glob)
  
  
  [1]
