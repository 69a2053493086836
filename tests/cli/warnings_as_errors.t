This build treats the project's warnings as errors (its preset turns on
COUNTED_STRING_WARNINGS_AS_ERRORS), so a program of the project's with a
warning in it does not build. Here one program for each flag of the
project's, each with one warning of that flag, and one with none, built in a
folder of their own with the options this build gives every target of the
project, and its compiler. (-Wcast-align and -Wnull-dereference warn only on
some targets or when optimising, and have no probe.) A program refused for
its warning shows the warning's diagnostic made an error, as
[-Werror=conversion] (g++) or [-Werror,-Wconversion] (clang).

  $ cmake -S "$TESTDIR/warning_probe" -B probe -DCOUNTED_STRING_SOURCE_DIR="$SOURCE_DIR" -DCOUNTED_STRING_WARNINGS=ON -DCOUNTED_STRING_WARNINGS_AS_ERRORS="$WARNINGS_AS_ERRORS" > configure.log 2>&1
  $ for flag in none unused-variable unused-parameter pedantic conversion sign-conversion shadow old-style-cast non-virtual-dtor; do
  >   if cmake --build probe --target probe-$flag > $flag.log 2>&1; then
  >     echo "$flag: built"
  >   elif grep -qE '\[-Werror(=|,-W)[a-z0-9+-]+\]' $flag.log; then
  >     echo "$flag: refused, a warning made an error"
  >   else
  >     echo "$flag: failed otherwise"; cat $flag.log
  >   fi
  > done
  none: built
  unused-variable: refused, a warning made an error
  unused-parameter: refused, a warning made an error
  pedantic: refused, a warning made an error
  conversion: refused, a warning made an error
  sign-conversion: refused, a warning made an error
  shadow: refused, a warning made an error
  old-style-cast: refused, a warning made an error
  non-virtual-dtor: refused, a warning made an error
