# The table of the special members of a source file's classes, as
# counted-string-members prints it, for the lesson book and the handouts:
#
#   cmake -D MEMBERS=<program> -D FILE=<source> -D OUT=<table> -P table.cmake
#
# FILE is read with the program's own arguments alone (the library's
# headers, C++17), as a lesson or an exercise needs, and not those of a
# compile_commands.json that may lie above it. A file that defines no class
# writes an empty table, which the page and the README leave out; the
# program failing otherwise, as on a file that does not compile, stops the
# build, saying why.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${MEMBERS} ${FILE} --
  RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE error)
if(status EQUAL 1 AND error MATCHES " defines no class, struct or union of its own")
  set(table "")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "counted-string-members ended with ${status} on ${FILE}:\n${error}")
endif()
file(WRITE ${OUT} "${table}")
