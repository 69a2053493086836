A build that asks for counted-string-members and cannot have it says why,
and configures the rest, its tests of the tool marked as not run for this
machine's reason. Here Clang's package is half installed: its package files
without the libraries they name, as Debian's clang-14 is without
libclang-14-dev, which stops a configure that finds it.

  $ mkdir -p half/lib/cmake
  $ cp -R "$CLANG_DIR" half/lib/cmake/clang
  $ cmake -S "$SOURCE_DIR" -B build -G "$CMAKE_GENERATOR" -DCOUNTED_STRING_BUILD_MEMBERS=ON -DClang_DIR="$PWD/half/lib/cmake/clang" -DCOUNTED_STRING_BUILD_LESSONS=OFF > log
  $ grep -o -e 'No counted-string-members: .*' -e 'Not run: members.*' log
  No counted-string-members: Clang's C++ libraries were not found whole (Debian 12: libclang-cpp14-dev libclang-14-dev llvm-14-dev clang-14); */build/members/find_clang.log says what is missing (glob)
  Not run: members.command, members.configure, members.installed, members.lessons, members.libcxx, members.members, members.traits: Clang's C++ libraries were not found whole (Debian 12: libclang-cpp14-dev libclang-14-dev llvm-14-dev clang-14); */build/members/find_clang.log says what is missing (glob)
  $ grep -o 'half/lib/libclangBasic.a' build/members/find_clang.log
  half/lib/libclangBasic.a
  $ ctest --test-dir build -N -L '^machine$' | grep -c 'members\..*(Disabled)'
  7
