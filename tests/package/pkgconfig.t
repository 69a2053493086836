Without CMake, pkg-config gives what a program needs to use the installed
library. The prefix here holds a space and a letter outside ASCII, as a home
folder may, and so may the build folder it is in; pkg-config escapes such
characters with a backslash for a shell to read back, so its flags are read
with `eval`, as the README shows.

  $ export PKG_CONFIG_PATH="$PREFIX/$PKGCONFIG_DIR"

The module records the project's version, and the language and the
encoding of the trace lines, which a program that compares their bytes must
know, as a program linked with the library finds them in what it writes:

  $ test "$(pkg-config --modversion counted_string)" = "$VERSION"
  $ counted-string-facts | sed -n 's/^trace lines: //p' > written
  $ echo "$(pkg-config --variable=trace_language counted_string) in $(pkg-config --variable=trace_encoding counted_string)" | diff written -

A program built with a plain compiler command and pkg-config's flags, and
nothing else, runs and writes the library's trace lines on its own standard
output. A shared library is found where pkg-config says it is (its path
escaped in the same way).

  $ eval "c++ $CXXFLAGS -std=c++17 -o hello \"\$TESTDIR/downstream/main.cpp\" $(pkg-config --cflags --libs counted_string) $LDFLAGS"
  $ eval "LD_LIBRARY_PATH=$(pkg-config --variable=libdir counted_string) ./hello" | iconv -f "$TRACE_ENCODING" -t UTF-8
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
