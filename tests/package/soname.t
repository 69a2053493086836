A shared library is installed with its version: the library itself, a link
named by its SONAME, which programs load, and a link for the linker. The
library names itself by that SONAME, which changes with the major version
only.

  $ cd "$PREFIX/$LIBDIR"
  $ "$READELF" -d "libcounted_string.so.$VERSION" | grep -o 'Library soname: .*'
  Library soname: [libcounted_string.so.1]
  $ test -f "libcounted_string.so.$VERSION" && test ! -L "libcounted_string.so.$VERSION"
  $ readlink libcounted_string.so.1 libcounted_string.so
  libcounted_string.so.1.0.0
  libcounted_string.so.1

It exports the library's own symbols, not those of the libbacktrace it links
for source lines:

  $ "$READELF" --dyn-syms -W "libcounted_string.so.$VERSION" | awk '$8 ~ /^backtrace_/ { print $8 }'
