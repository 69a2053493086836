A program built with pkg-config's flags names its lines of code, where the
library can (as in tests/package/pkgconfig.t, the flags are read with
`eval`).

  $ export PKG_CONFIG_PATH="$PREFIX/$PKGCONFIG_DIR"

Its flags ask for no libbacktrace, for the library holds what source lines
need (a static library links nothing more than the dynamic loader's library,
by its name), so a program built with them links whatever its compiler
holds; and built with debug information, it names its lines of code with
COUNTED_STRING_SOURCE_LINES=1.

  $ pkg-config --libs --static counted_string | grep -c backtrace
  0
  [1]
  $ eval "c++ $CXXFLAGS -std=c++17 -g -o placed \"\$TESTDIR/downstream/main.cpp\" $(pkg-config --cflags --libs counted_string) $LDFLAGS"
  $ eval "COUNTED_STRING_SOURCE_LINES=1 LD_LIBRARY_PATH=$(pkg-config --variable=libdir counted_string) ./placed" | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed -n '1,3s/ @ .*main.cpp:/ @ main.cpp:/p'
  构造函数 @ main.cpp:8
  默认构造函数 @ main.cpp:9
  operator=执行... @ main.cpp:10
