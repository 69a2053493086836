# Transcript tests. A transcript (`<name>.t`) reads like a terminal session:
# prose, then commands after "  $ ", each followed by exactly what it writes,
# standard output and standard error together, and "[N]" where its exit status
# is N, not 0. cram runs it; `cram3 -i` takes a changed output into the file.
#
#   counted_string_add_programs(<target>...)
#     Puts each target's program on the transcripts' PATH under the name of its
#     file (without .exe), started as this build starts its programs: natively,
#     or under the cross-compiling emulator.
#   counted_string_add_transcripts(<group> <file>... [ENVIRONMENT <NAME=value>...])
#     Adds one test per file, `<group>.<file name without .t>`. Besides the
#     ENVIRONMENT given, every transcript sees TRACE_ENCODING, the encoding of
#     the trace lines (GBK or UTF-8), and `cmake`, this build's CMake.

find_program(COUNTED_STRING_CRAM NAMES cram3 cram)
find_program(COUNTED_STRING_BASH bash)
if(NOT COUNTED_STRING_CRAM OR NOT COUNTED_STRING_BASH)
  message(FATAL_ERROR "The tests need cram and bash to run their transcripts: install "
    "them (Debian: python3-cram), or configure with -DCOUNTED_STRING_BUILD_TESTS=OFF.")
endif()
# cram is a Python program; cmake/transcript.py runs its module with the
# interpreter that cram's own script names.
file(STRINGS ${COUNTED_STRING_CRAM} _counted_string_shebang LIMIT_COUNT 1 REGEX "^#!")
string(REGEX REPLACE "^#! *" "" _counted_string_shebang "${_counted_string_shebang}")
separate_arguments(_counted_string_python UNIX_COMMAND "${_counted_string_shebang}")
if(_counted_string_python MATCHES "^[^;]*/env;")
  list(REMOVE_AT _counted_string_python 0)
endif()
execute_process(COMMAND ${_counted_string_python} -c "import cram"
  RESULT_VARIABLE _counted_string_no_cram OUTPUT_QUIET ERROR_QUIET)
if(NOT _counted_string_python OR _counted_string_no_cram)
  message(FATAL_ERROR "Cannot find the Python that runs ${COUNTED_STRING_CRAM}: its first "
    "line names '${_counted_string_shebang}', which cannot import cram.")
endif()
# How a transcript is run: bash with pipefail, so that a program failing
# inside a pipe still shows its status, and UTF-8 shown as text.
set(COUNTED_STRING_TRANSCRIPT_RUNNER ${_counted_string_python}
  ${CMAKE_CURRENT_LIST_DIR}/transcript.py --shell=${COUNTED_STRING_BASH})

# One folder of launchers for every transcript, one per configuration, made
# afresh by each configure, so that no program left from an earlier one can
# stand in for a program that is no longer added.
file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/transcript-path)
set(COUNTED_STRING_LAUNCHER_DIR ${PROJECT_BINARY_DIR}/transcript-path/$<CONFIG>)

# A Windows program writes CR LF line ends; its launcher turns them back into
# the LF ends that the transcripts show, and fails on any other line end.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(_counted_string_runner sh ${PROJECT_SOURCE_DIR}/cmake/windows_text_mode.sh
    ${CMAKE_CROSSCOMPILING_EMULATOR})
else()
  set(_counted_string_runner ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# Writes the launcher `name`, which runs `command` followed by its own
# arguments. Standard input is empty, so no program can read the commands
# that cram sends its shell.
function(_counted_string_launcher name)
  set(words "")
  foreach(word IN LISTS ARGN)
    string(APPEND words "'${word}' ")
  endforeach()
  file(GENERATE OUTPUT ${COUNTED_STRING_LAUNCHER_DIR}/${name}
    CONTENT "#!/bin/sh\nexec ${words}\"$@\" </dev/null\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endfunction()

_counted_string_launcher(cmake ${CMAKE_COMMAND})

function(counted_string_add_programs)
  foreach(target IN LISTS ARGN)
    _counted_string_launcher($<TARGET_FILE_BASE_NAME:${target}>
      ${_counted_string_runner} $<TARGET_FILE:${target}>)
  endforeach()
endfunction()

function(counted_string_add_transcripts group)
  cmake_parse_arguments(PARSE_ARGV 1 transcript "" "" "ENVIRONMENT")
  foreach(file IN LISTS transcript_UNPARSED_ARGUMENTS)
    get_filename_component(name ${file} NAME_WLE)
    add_test(NAME ${group}.${name}
      COMMAND ${CMAKE_COMMAND} -E env
        PATH=${COUNTED_STRING_LAUNCHER_DIR}:$ENV{PATH}
        TRACE_ENCODING=${COUNTED_STRING_TRACE_ENCODING}
        ${transcript_ENVIRONMENT}
        ${COUNTED_STRING_TRANSCRIPT_RUNNER} ${file}
      # From the file's own folder, so that `cram3 -i` can patch it.
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
endfunction()
