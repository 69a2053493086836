# Runs a command and checks what it did: its exit status, its standard output
# and its standard error. Any difference fails with a message.
#
#   cmake -DCOMMAND_COUNT=<n> -DCOMMAND_0=<program> [-DCOMMAND_1=<argument> ...]
#         [-DSTATUS=<n>] [-DEXPECTED=<file> | -DSTDOUT_MATCH=<regex>]
#         [-DSTDERR=<text> | -DSTDERR_MATCH=<regex>] [-DLINE_END=CRLF]
#         -DACTUAL=<file> -P check_run.cmake
#
# Each word of the command comes in a variable of its own, so that no argument
# is taken for one of cmake's own options; a word that a CMake list would
# change is refused. STATUS defaults to 0. EXPECTED is a
# file that standard output must equal byte for byte; with LINE_END=CRLF each
# of its lines must end in CR LF instead, as the Windows C runtime writes
# text-mode output. Without EXPECTED or STDOUT_MATCH, standard output is not
# checked. Standard error must equal STDERR, or match STDERR_MATCH, and is
# empty by default; it is read as text, so a CR LF line end reads as LF.
# Standard output is kept in ACTUAL.
cmake_minimum_required(VERSION 3.21...3.25)

set(command "")
math(EXPR last "${COMMAND_COUNT} - 1")
foreach(i RANGE ${last})
  # A CMake list cannot hold these unchanged, so they are refused, not altered.
  if("${COMMAND_${i}}" MATCHES "^$|[][;]|\\\\$")
    message(FATAL_ERROR "cannot pass an empty argument, or one with '[', ']' or ';' "
      "or ending in '\\': '${COMMAND_${i}}'")
  endif()
  list(APPEND command "${COMMAND_${i}}")
endforeach()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()

execute_process(
  COMMAND ${command}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE stderr
  RESULT_VARIABLE status)

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${command}\nexited with '${status}', not ${STATUS}; standard error:\n${stderr}")
endif()

if(DEFINED STDERR_MATCH)
  if(NOT stderr MATCHES "${STDERR_MATCH}")
    message(FATAL_ERROR "standard error does not match '${STDERR_MATCH}':\n${stderr}")
  endif()
elseif(NOT stderr STREQUAL "${STDERR}")
  message(FATAL_ERROR "standard error differs\nexpected: '${STDERR}'\nactual:   '${stderr}'")
endif()

if(DEFINED STDOUT_MATCH)
  file(READ ${ACTUAL} stdout)
  if(NOT stdout MATCHES "${STDOUT_MATCH}")
    message(FATAL_ERROR "standard output does not match '${STDOUT_MATCH}':\n${stdout}")
  endif()
elseif(DEFINED EXPECTED)
  set(golden ${EXPECTED})
  if(LINE_END STREQUAL "CRLF")
    file(READ ${EXPECTED} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    set(golden ${ACTUAL}.expected)
    file(WRITE ${golden} "${text}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${golden} ${ACTUAL}
    RESULT_VARIABLE differs)
  if(differs)
    file(READ ${golden} want HEX)
    file(READ ${ACTUAL} got HEX)
    message(FATAL_ERROR "standard output differs from ${golden}\n"
      "expected (hex): ${want}\n"
      "actual   (hex): ${got}\n"
      "actual output is kept in ${ACTUAL}")
  endif()
endif()
