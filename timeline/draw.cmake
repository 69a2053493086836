# Runs a program, PROGRAM, started by RUNNER where that is given (valgrind,
# say), with ENVIRONMENT added to its environment, in FOLDER where that is
# given (so that the lines of code its trace names are named relative to it),
# and draws its trace with
# TIMELINE, given ARGS, into OUT. The program's standard error, and its
# runner's, goes to REPORT where that is given, which TIMELINE is given too
# (--report), and is left out of the trace.
#
#   cmake -DPROGRAM=<file> [-DRUNNER=<command>] [-DENVIRONMENT=<NAME=value>;...] [-DFOLDER=<folder>]
#         -DTIMELINE=<file> [-DARGS=<argument>;...] [-DREPORT=<file>] -DOUT=<file>
#         -P draw.cmake
cmake_minimum_required(VERSION 3.25)

set(trace ${OUT}.trace)
set(errors ${OUT}.errors)
if(REPORT)
  set(errors ${REPORT})
  list(APPEND ARGS --report ${REPORT})
endif()
if(NOT FOLDER)
  set(FOLDER .)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${RUNNER} ${PROGRAM}
  WORKING_DIRECTORY ${FOLDER} OUTPUT_FILE ${trace} ERROR_FILE ${errors} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  file(READ ${errors} said)
  message(FATAL_ERROR "the run of ${PROGRAM} failed (${status}):\n${said}")
endif()
execute_process(COMMAND ${TIMELINE} ${ARGS} INPUT_FILE ${trace} OUTPUT_FILE ${OUT}
  ERROR_VARIABLE said RESULT_VARIABLE status)
file(REMOVE ${trace})
if(NOT REPORT)
  file(REMOVE ${errors})
endif()
if(NOT status STREQUAL "0")
  file(REMOVE ${OUT})
  message(FATAL_ERROR "drawing the run of ${PROGRAM} failed (${status}):\n${said}")
endif()
