# Runs a program, PROGRAM, started by RUNNER where that is given (valgrind,
# say), and draws its trace with TIMELINE, given ARGS, into OUT:
#
#   cmake -DPROGRAM=<file> [-DRUNNER=<command>] -DTIMELINE=<file> [-DARGS=<argument>;...]
#         -DOUT=<file> -P draw.cmake
#
# The program's standard error, and its runner's, is left out of the trace.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${RUNNER} ${PROGRAM} COMMAND ${TIMELINE} ${ARGS}
  OUTPUT_FILE ${OUT} ERROR_VARIABLE errors RESULTS_VARIABLE statuses)
foreach(status IN LISTS statuses)
  if(NOT status STREQUAL "0")
    file(REMOVE ${OUT})
    message(FATAL_ERROR "drawing the run of ${PROGRAM} failed (${statuses}):\n${errors}")
  endif()
endforeach()
