Without CMake, pkg-config gives what a program needs to use the installed
library. The install tree is in the build folder, whose path may hold spaces
or brackets, and pkg-config escapes those for a shell to read back, which a
plain `$(pkg-config ...)` does not do; so the module is found through a link
from here.

  $ ln -s "$PREFIX" prefix
  $ export PKG_CONFIG_PATH="$PWD/prefix/$PKGCONFIG_DIR"

The module records the project's version and the encoding of the trace
lines, which a program that compares their bytes must know.

  $ test "$(pkg-config --modversion counted_string)" = "$VERSION"
  $ test "$(pkg-config --variable=trace_encoding counted_string)" = "$TRACE_ENCODING"

A program built with a plain compiler command and pkg-config's flags, and
nothing else, runs and writes the library's trace lines on its own standard
output. A shared library is found where pkg-config says it is.

  $ c++ $CXXFLAGS -std=c++17 -o hello "$TESTDIR/downstream/main.cpp" $(pkg-config --cflags --libs counted_string) $LDFLAGS
  $ LD_LIBRARY_PATH=$(pkg-config --variable=libdir counted_string) ./hello | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  默认构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  downstream
