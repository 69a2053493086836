# Runs the demo and compares its standard output, byte for byte, with a golden
# transcript; it must also exit with 0 and write nothing on standard error.
#
#   cmake -DDEMO=<program> -DEXPECTED=<file> -DACTUAL=<file>
#         [-DEMULATOR=<launcher>] [-DLINE_END=CRLF] -P check_demo.cmake [-- args...]
#
# LINE_END=CRLF expects each line to end in CR LF, as the Windows C runtime
# writes text-mode output; no other byte may differ.

set(args "")
set(after_separator FALSE)
foreach(i RANGE 1 ${CMAKE_ARGC})
  if(after_separator)
    list(APPEND args "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
list(POP_BACK args)  # CMAKE_ARGV${CMAKE_ARGC} is empty: RANGE includes its end

execute_process(
  COMMAND ${EMULATOR} ${DEMO} ${args}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE stderr
  RESULT_VARIABLE status)

if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DEMO} exited with '${status}', not 0")
endif()
if(NOT stderr STREQUAL "")
  message(FATAL_ERROR "${DEMO} wrote to standard error:\n${stderr}")
endif()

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
message(STATUS "output matches ${golden}, byte for byte")
