# Passes when an exercise's starting program runs, with status 0, and its
# transcript reports a difference from the target, as it must before the work
# is done:
#
#   cmake -DPROGRAM=<launcher> -DRUNNER=<transcript runner> -DTRANSCRIPT=<file.t>
#         -DPROGRAMS=<folder of the starting programs' launchers> -P start_differs.cmake
cmake_minimum_required(VERSION 3.21...3.25)

# A starting program may leak on purpose, where the work to do is to release
# what it replaces, so a build with LeakSanitizer lets it.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the starting program ${PROGRAM} does not run: status ${status}\n${errors}")
endif()

get_filename_component(folder ${TRANSCRIPT} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env COUNTED_STRING_PROGRAMS_FIRST=${PROGRAMS}
    ${RUNNER} ${TRANSCRIPT}
  WORKING_DIRECTORY ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE diff ERROR_VARIABLE diff)
# cram keeps a failed transcript's output beside it; this one is expected.
get_filename_component(name ${TRANSCRIPT} NAME)
file(REMOVE ${folder}/${name}.err)
if(status STREQUAL "0")
  message(FATAL_ERROR "the starting program already reaches the target ${TRANSCRIPT}")
endif()
if(NOT status STREQUAL "1" OR NOT diff MATCHES "\n@@ ")
  message(FATAL_ERROR "the transcript did not run to a difference: status ${status}\n${diff}")
endif()
message(STATUS "The starting program differs from the target, as it should:\n${diff}")
