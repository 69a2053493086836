# Whether this build's programs can run under valgrind, decided once for the
# tests that run them so and for the lesson book's pages of such lessons:
#   COUNTED_STRING_VALGRIND             the program, where it was found
#   COUNTED_STRING_HAS_VALGRIND         true where this build can run it
#   COUNTED_STRING_WITHOUT_VALGRIND     why not, or "" where it can
#   COUNTED_STRING_WITHOUT_VALGRIND_MACHINE  true where that is this machine's
#                                       doing (a tool it lacks), not the build's
include_guard(GLOBAL)
find_program(COUNTED_STRING_VALGRIND valgrind)
set(COUNTED_STRING_WITHOUT_VALGRIND "")
set(COUNTED_STRING_WITHOUT_VALGRIND_MACHINE FALSE)
if(COUNTED_STRING_SANITIZE OR COUNTED_STRING_BUILD_FUZZERS)
  set(COUNTED_STRING_WITHOUT_VALGRIND "valgrind cannot run programs built with sanitizers")
elseif(CMAKE_CROSSCOMPILING)
  set(COUNTED_STRING_WITHOUT_VALGRIND "valgrind cannot run a cross-built program")
elseif(NOT COUNTED_STRING_VALGRIND)
  set(COUNTED_STRING_WITHOUT_VALGRIND "valgrind was not found (Debian: valgrind)")
  set(COUNTED_STRING_WITHOUT_VALGRIND_MACHINE TRUE)
endif()
set(COUNTED_STRING_HAS_VALGRIND TRUE)
if(COUNTED_STRING_WITHOUT_VALGRIND)
  set(COUNTED_STRING_HAS_VALGRIND FALSE)
endif()
