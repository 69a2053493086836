# Transcript tests. A transcript (`<name>.t`) reads like a terminal session:
# prose, then commands after "  $ ", each followed by exactly what it writes,
# standard output and standard error together, and "[N]" where its exit status
# is N, not 0. cmake/transcript.py runs it with cram, from the facts that this
# build records of it in transcripts.json: the programs on its PATH (a fixed
# set of tools besides them, nothing else), its environment, and its English
# form in a build with English lines. The build's folder holds `transcript`,
# which runs transcripts as the tests do (`build/dev/transcript lessons/swap.t`).
#
#   counted_string_add_programs(<target>... [IN <folder>])
#     Puts each target's program on the transcripts' PATH under the name of its
#     file (without .exe), started under the emulator where it is cross-built.
#     Programs added IN a folder (start, solution) are seen only by transcripts
#     that ask for them with PROGRAMS_IN, and come first there.
#   counted_string_add_transcripts(<group> [<file>...] [NAME <test name>]
#                                  [PROGRAMS_IN <folder>] [ENVIRONMENT <NAME=value>...]
#                                  [PROPERTIES <test property> <value>...]
#                                  [AS_WRITTEN] [ALL_ENGLISH] [NO_ICONV])
#     Adds one test per file, `<group>.<file name without .t>` (or
#     `<group>.<test name>`, for one file), labelled <group>; without files,
#     one per transcript of the current source folder. A build with English
#     lines runs each in its English form (counted_string_english_form, in
#     string/CMakeLists.txt), but AS_WRITTEN, whose Chinese is its input;
#     ALL_ENGLISH, NO_ICONV: as that function takes them. Every transcript sees
#     TRACE_ENCODING, the encoding of the lines as written (a name iconv
#     knows), and `cmake`, `ctest` and `c++`, this build's. Each has a time
#     limit of two minutes, or the TIMEOUT of its PROPERTIES, which is never 0.
#   counted_string_skip_tests(<test>... BECAUSE <reason> [MACHINE])
#     Marks tests DISABLED, so that ctest lists them as not run, and says why
#     at configure time. A test not yet added is added for it. MACHINE: the
#     reason is this machine's (a tool it lacks, a path), not the build's
#     configuration: such a test also carries the label `machine`, which the
#     row's promise (tests/rows/) leaves out, and its group gets a test
#     <group>.machine that says so, skipped, but failed in CI.
#   counted_string_skip_transcripts(<group> <file or folder>... BECAUSE <reason> [MACHINE])
#     The same for transcripts that are not added, each file's test or those
#     of every transcript in a folder.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringCram.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringValgrind.cmake)

function(counted_string_skip_tests)
  cmake_parse_arguments(PARSE_ARGV 0 skip "MACHINE" "BECAUSE" "")
  foreach(test IN LISTS skip_UNPARSED_ARGUMENTS)
    string(REGEX REPLACE "\\..*" "" group ${test})
    if(NOT TEST ${test})
      add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E false)
      set_tests_properties(${test} PROPERTIES LABELS ${group})
    endif()
    set_tests_properties(${test} PROPERTIES DISABLED TRUE)
    if(skip_MACHINE)
      set_property(TEST ${test} APPEND PROPERTY LABELS machine)
      get_test_property(${test} LABELS labels)
      list(REMOVE_ITEM labels machine)
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_MACHINE_GROUPS ${group})
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_MACHINE_${group} "${test}: ${skip_BECAUSE}")
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_MACHINE_LABELS_${group} ${labels})
    endif()
  endforeach()
  list(JOIN skip_UNPARSED_ARGUMENTS ", " tests)
  message(STATUS "Not run: ${tests}: ${skip_BECAUSE}")
endfunction()

# Skips the tests, saying why, where this build cannot run valgrind.
function(counted_string_skip_without_valgrind)
  if(COUNTED_STRING_WITHOUT_VALGRIND_MACHINE)
    counted_string_skip_tests(${ARGN} BECAUSE "${COUNTED_STRING_WITHOUT_VALGRIND}" MACHINE)
  elseif(COUNTED_STRING_WITHOUT_VALGRIND)
    counted_string_skip_tests(${ARGN} BECAUSE "${COUNTED_STRING_WITHOUT_VALGRIND}")
  endif()
endfunction()

# What stops this build from running transcripts, if anything does: cram, or
# a path that their PATH or their record cannot hold.
counted_string_find_cram(_counted_string_no_transcripts)
if("${PROJECT_BINARY_DIR}${PROJECT_SOURCE_DIR}" MATCHES "[:\"\\]")
  set(_counted_string_no_transcripts
    "the build's or the sources' path holds ':', '\"' or '\\', which PATH or transcripts.json cannot hold")
endif()
set(COUNTED_STRING_CRAM_COMMAND ${COUNTED_STRING_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/transcript.py)
# The tools the transcripts may use besides the build's programs, which bear
# none of their names.
set(COUNTED_STRING_TRANSCRIPT_TOOL_NAMES awk basename bash cat chmod cmp cp cut diff dirname env
  expr false gdb grep head iconv ln ls mkdir mkfifo mktemp mv od pkg-config printf readlink rm
  rmdir sed sh sleep sort tail tee test timeout touch tr true uniq valgrind wc xargs)
# Each configuration's record, and the runner beside it.
set(_counted_string_manifest ${PROJECT_BINARY_DIR}/transcripts.json)
set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/transcript)
if(CMAKE_CONFIGURATION_TYPES)
  set(_counted_string_manifest ${PROJECT_BINARY_DIR}/$<CONFIG>/transcripts.json)
  set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/$<CONFIG>/transcript)
endif()

# The JSON list of the strings given, as ["a", "b"].
function(_counted_string_json out)
  set(items "")
  foreach(item IN LISTS ARGN)
    string(REGEX REPLACE "([\\\"])" "\\\\\\1" item "${item}")
    list(APPEND items "\"${item}\"")
  endforeach()
  list(JOIN items ", " items)
  set(${out} "[${items}]" PARENT_SCOPE)
endfunction()

function(counted_string_add_programs)
  cmake_parse_arguments(PARSE_ARGV 0 programs "" "IN" "")
  set(folder programs)
  if(programs_IN)
    set(folder ${programs_IN})
  endif()
  foreach(target IN LISTS programs_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_PROGRAMS_${folder} $<TARGET_FILE:${target}>)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_PROGRAM_FOLDERS ${folder})
endfunction()

# Notes transcripts as added, for the check that every transcript of the tree
# is a test (tests/CMakeLists.txt).
function(counted_string_transcripts_run_elsewhere)
  foreach(path IN LISTS ARGN)
    get_filename_component(path ${path} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_TRANSCRIPTS ${path})
  endforeach()
endfunction()

function(counted_string_add_transcripts group)
  cmake_parse_arguments(PARSE_ARGV 1 transcript "AS_WRITTEN;ALL_ENGLISH;NO_ICONV" "NAME;PROGRAMS_IN"
    "ENVIRONMENT;PROPERTIES")
  list(FIND transcript_PROPERTIES TIMEOUT at)
  if(NOT at EQUAL -1)
    math(EXPR at "${at} + 1")
    list(GET transcript_PROPERTIES ${at} limit)
    if(NOT limit GREATER 0)
      message(FATAL_ERROR "A transcript's TIMEOUT is a number of seconds above 0, not '${limit}': "
        "0 would let it run without end.")
    endif()
  endif()
  set(english "")
  foreach(flag IN ITEMS ALL_ENGLISH NO_ICONV)
    if(transcript_${flag})
      list(APPEND english ${flag})
    endif()
  endforeach()
  set(files ${transcript_UNPARSED_ARGUMENTS})
  if(NOT files)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.t)
  endif()
  set(tests "")
  foreach(file IN LISTS files)
    get_filename_component(file ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME_WLE)
    if(transcript_NAME)
      set(name ${transcript_NAME})
    endif()
    set(form ${file})
    if(NOT transcript_AS_WRITTEN)
      counted_string_english_form(${file} form ${english})
    endif()
    add_test(NAME ${group}.${name} COMMAND ${COUNTED_STRING_CRAM_COMMAND}
      --manifest ${_counted_string_manifest} --test ${group}.${name})
    set_tests_properties(${group}.${name} PROPERTIES TIMEOUT 120 LABELS ${group}
      ${transcript_PROPERTIES})
    counted_string_transcripts_run_elsewhere(${file})
    # Its entry: its test, its file, its form, its programs' folder, its environment.
    file(REAL_PATH ${file} file)
    _counted_string_json(entry ${group}.${name} ${file} ${form} "${transcript_PROGRAMS_IN}"
      ${transcript_ENVIRONMENT})
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_TRANSCRIPT_ENTRIES "${entry}")
    list(APPEND tests ${group}.${name})
  endforeach()
  if(tests AND _counted_string_no_transcripts)
    counted_string_skip_tests(${tests} BECAUSE "${_counted_string_no_transcripts}" MACHINE)
  endif()
endfunction()

function(counted_string_skip_transcripts group)
  cmake_parse_arguments(PARSE_ARGV 1 skip "MACHINE" "BECAUSE" "")
  set(tests "")
  foreach(path IN LISTS skip_UNPARSED_ARGUMENTS)
    get_filename_component(path ${path} ABSOLUTE)
    set(files ${path})
    if(IS_DIRECTORY ${path})
      file(GLOB files ${path}/*.t)
    endif()
    foreach(file IN LISTS files)
      get_filename_component(name ${file} NAME_WLE)
      list(APPEND tests ${group}.${name})
      counted_string_transcripts_run_elsewhere(${file})
    endforeach()
  endforeach()
  set(machine "")
  if(skip_MACHINE)
    set(machine MACHINE)
  endif()
  counted_string_skip_tests(${tests} BECAUSE "${skip_BECAUSE}" ${machine})
endfunction()

# Once every folder has added its own: each group's <group>.machine (for the
# tests that this machine cannot run), and the record of the transcripts.
function(_counted_string_finish_transcripts)
  get_property(groups GLOBAL PROPERTY COUNTED_STRING_MACHINE_GROUPS)
  list(REMOVE_DUPLICATES groups)
  foreach(group IN LISTS groups)
    get_property(why GLOBAL PROPERTY COUNTED_STRING_MACHINE_${group})
    get_property(labels GLOBAL PROPERTY COUNTED_STRING_MACHINE_LABELS_${group})
    list(REMOVE_DUPLICATES labels)
    add_test(NAME ${group}.machine COMMAND sh -c [=[
printf 'not run on this machine: %s\n' "$@"
if [ -n "${COUNTED_STRING_CI-}" ]; then echo 'CI must run every test of its rows'; exit 1; fi
exit 77]=] machine ${why})
    # It runs where its tests would run, and, a test of the machine, it is
    # no part of a row's promise either.
    set_tests_properties(${group}.machine PROPERTIES SKIP_RETURN_CODE 77 LABELS "${labels};machine")
  endforeach()
  if(_counted_string_no_transcripts)
    return()
  endif()
  get_property(folders GLOBAL PROPERTY COUNTED_STRING_PROGRAM_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  set(programs "")
  foreach(folder IN LISTS folders)
    get_property(files GLOBAL PROPERTY COUNTED_STRING_PROGRAMS_${folder})
    _counted_string_json(files ${files})
    list(APPEND programs "\"${folder}\": ${files}")
  endforeach()
  list(JOIN programs ", " programs)
  # A Windows program's line ends are checked and given as a POSIX one's.
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND emulator)
    set(emulator sh ${PROJECT_SOURCE_DIR}/cmake/windows_text_mode.sh ${emulator})
  endif()
  get_property(entries GLOBAL PROPERTY COUNTED_STRING_TRANSCRIPT_ENTRIES)
  list(JOIN entries ",\n  " entries)
  foreach(fact IN ITEMS COUNTED_STRING_PYTHON COUNTED_STRING_TRANSCRIPT_TOOL_NAMES emulator)
    _counted_string_json(${fact} ${${fact}})
  endforeach()
  file(GENERATE OUTPUT ${_counted_string_manifest} CONTENT "{
  \"python\": ${COUNTED_STRING_PYTHON}, \"tools\": ${COUNTED_STRING_TRANSCRIPT_TOOL_NAMES},
  \"build\": \"${PROJECT_BINARY_DIR}\", \"config\": \"$<CONFIG>\",
  \"encoding\": \"${COUNTED_STRING_OUTPUT_ENCODING}\", \"language\": \"${COUNTED_STRING_TRACE_LANGUAGE}\",
  \"build_tools\": {\"cmake\": \"${CMAKE_COMMAND}\", \"ctest\": \"${CMAKE_CTEST_COMMAND}\", \"c++\": \"${CMAKE_CXX_COMPILER}\"},
  \"emulator\": ${emulator}, \"programs\": {${programs}},
  \"transcripts\": [
  ${entries}
  ]
}
")
  # The runner, for a person: the same, with this record.
  set(command "")
  foreach(word IN LISTS COUNTED_STRING_CRAM_COMMAND ITEMS --manifest ${_counted_string_manifest})
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND command "'${word}' ")
  endforeach()
  file(GENERATE OUTPUT ${COUNTED_STRING_TRANSCRIPT_RUNNER} CONTENT "#!/bin/sh\nexec ${command}\"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _counted_string_finish_transcripts)
