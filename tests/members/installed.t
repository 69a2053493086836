Installed, counted-string-members adds the include folder of its install,
beside its own folder, to the compiler's arguments; in the build tree, that
of the sources. A header that only the install holds shows which it took.

  $ cmake --install "$BUILD_DIR" --prefix "$PWD/prefix" > /dev/null
  $ printf 'struct OnlyInstalled {};\n' > prefix/include/counted/only_installed.hpp
  $ printf '#include <counted/only_installed.hpp>\nstruct Uses {\n  OnlyInstalled held;\n};\n' > uses.cpp
  $ prefix/bin/counted-string-members uses.cpp -- | head -n 2
  struct Uses (line 2)
    default constructor  implicit            usable    noexcept   trivial
  $ counted-string-members uses.cpp --
  uses.cpp:1:10: fatal error: 'counted/only_installed.hpp' file not found
  [1]
