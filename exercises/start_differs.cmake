# Passes when an exercise's transcript, run with the starting programs first
# on its PATH, reports a difference from the target that is not a failure to
# run: the starting program runs, with status 0, and does not yet do what the
# target asks, as before the work is done.
#
#   cmake -DRUNNER=<transcript runner> -DTRANSCRIPT=<file.t>
#         -DPROGRAMS=<folder of the starting programs' launchers> -P start_differs.cmake
cmake_minimum_required(VERSION 3.21...3.25)

# A starting program may leak on purpose, where the work to do is to release
# what it replaces, so a build with LeakSanitizer lets it.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")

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
# The targets' commands all end with status 0, so a status in the output, or
# a shell's complaint, means that the starting program did not run as it
# should.
if(diff MATCHES "\n\\+  \\[[0-9]+\\]\n|command not found|No such file")
  message(FATAL_ERROR "the starting program did not run as it should:\n${diff}")
endif()
message(STATUS "The starting program differs from the target, as it should:\n${diff}")
