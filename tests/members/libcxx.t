Clang's libraries are built with libstdc++, so a build with libc++ leaves
counted-string-members out, says why, and configures the rest.

  $ cmake -S "$SOURCE_DIR" -B build -G "$CMAKE_GENERATOR" -DCMAKE_CXX_COMPILER="$CLANGXX" -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCOUNTED_STRING_BUILD_MEMBERS=ON -DCOUNTED_STRING_BUILD_TESTS=OFF > log
  $ grep -o 'No counted-string-members: .*' log
  No counted-string-members: Clang's libraries are built with libstdc++, and this build uses libc++
