# Transcript tests. A transcript (`<name>.t`) reads like a terminal session:
# prose, then commands after "  $ ", each followed by exactly what it writes,
# standard output and standard error together, and "[N]" where its exit status
# is N, not 0. cram runs it, through cmake/transcript.py.
#
# A transcript sees this build's programs and a fixed set of tools on its PATH,
# and nothing else, so no program installed elsewhere can stand in for one the
# build has not put there. The build writes `transcript` into its folder, which
# runs transcripts as the tests do (`build/dev/transcript lessons/swap.t`),
# after building what they run, and with --update takes a program's new output
# into its transcript.
#
#   counted_string_add_programs(<target>... [IN <folder>])
#     Puts each target's program on the transcripts' PATH under the name of its
#     file (without .exe): its own build folder, or, where it is cross-built, a
#     launcher that starts it under the emulator. Programs added IN a folder
#     (start, solution) are seen only by transcripts that ask for them with
#     PROGRAMS_IN, and come first there.
#   counted_string_add_transcripts(<group> [<file>...] [NAME <test name>]
#                                  [PROGRAMS_IN <folder>] [ENVIRONMENT <NAME=value>...]
#                                  [PROPERTIES <test property> <value>...]
#                                  [AS_WRITTEN] [ALL_ENGLISH])
#     Adds one test per file, `<group>.<file name without .t>` (or
#     `<group>.<test name>`, for one file), labelled <group>; without files,
#     one per transcript of the current source folder. An English build runs
#     each in its English form (below), but AS_WRITTEN; ALL_ENGLISH: that
#     form holds no Chinese character. Besides the ENVIRONMENT
#     given, every transcript sees TRACE_ENCODING, the encoding of the trace
#     lines as written (a name iconv knows), and `cmake`, `ctest` and `c++`,
#     this build's CMake, CTest and C++ compiler.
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
#
# The transcripts show the Chinese trace lines, read with
# `iconv -f "$TRACE_ENCODING" -t UTF-8`. A build with English lines runs each
# in its English form, which the build renders from it into its own folder
# (cmake/render_english.cmake, with the words of string/src/trace_texts.hpp):
# every transcript but those added AS_WRITTEN, whose Chinese is the input
# they take, not the lines they expect.
# (counted_string_english_form(), in CountedStringTraceWords.cmake.)
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringCram.cmake)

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

# For each group with tests that this machine cannot run, <group>.machine,
# in the group's labels, says which and why, and is skipped; in CI (where
# .ci/run sets COUNTED_STRING_CI), which must run them all, it fails.
function(_counted_string_add_machine_tests)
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
    set_tests_properties(${group}.machine PROPERTIES SKIP_RETURN_CODE 77 LABELS "${labels}")
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _counted_string_add_machine_tests)

# What stops this build from running transcripts, if anything does.
counted_string_find_cram(_counted_string_no_transcripts)
# The transcripts' PATH holds folders of this build, so none of them may hold
# the character that separates PATH's entries.
if(PROJECT_BINARY_DIR MATCHES ":")
  set(_counted_string_no_transcripts
    "the build folder's path holds ':', which separates the entries of PATH")
endif()
set(COUNTED_STRING_CRAM_COMMAND ${COUNTED_STRING_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/transcript.py)
set(_counted_string_english FALSE)
if(COUNTED_STRING_TRACE_LANGUAGE STREQUAL "English")
  set(_counted_string_english TRUE)
endif()

# valgrind, for the tests that run programs under it.
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringValgrind.cmake)

# Skips the tests, saying why, where this build cannot run valgrind.
function(counted_string_skip_without_valgrind)
  if(COUNTED_STRING_WITHOUT_VALGRIND_MACHINE)
    counted_string_skip_tests(${ARGN} BECAUSE "${COUNTED_STRING_WITHOUT_VALGRIND}" MACHINE)
  elseif(COUNTED_STRING_WITHOUT_VALGRIND)
    counted_string_skip_tests(${ARGN} BECAUSE "${COUNTED_STRING_WITHOUT_VALGRIND}")
  endif()
endfunction()

# The word `word` quoted for a POSIX shell.
function(_counted_string_shell_quote out word)
  string(REPLACE "'" "'\\''" word "${word}")
  set(${out} "'${word}'" PARENT_SCOPE)
endfunction()

# Writes the executable script `file` with `content`, generator expressions
# evaluated.
function(_counted_string_script file content)
  file(GENERATE OUTPUT ${file} CONTENT "${content}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endfunction()

# Everything the transcripts see lives in one folder, made afresh by each
# configure, so that nothing left from an earlier one can stand in for what
# is no longer there: the tools, and, for each configuration, the lists of
# program folders (and a cross build's launchers).
set(_counted_string_path_dir ${PROJECT_BINARY_DIR}/transcript-path)
file(REMOVE_RECURSE ${_counted_string_path_dir})
set(_counted_string_config_dir ${_counted_string_path_dir}/$<CONFIG>)

# The tools the transcripts may use, each a script that starts the program
# of that name where this machine has it (a script, not a link, since some
# tools, valgrind among them, find their own files through the name they were
# started by); a tool the machine lacks is left out. cmake, ctest and c++ are
# this build's, and get the PATH the tests were started with.
set(COUNTED_STRING_TRANSCRIPT_TOOLS ${_counted_string_path_dir}/tools)
set(_counted_string_tools awk basename bash cat chmod cmp cp cut diff dirname env expr false gdb
  grep head iconv ln ls mkdir mkfifo mktemp mv od pkg-config printf readlink rm rmdir sed sh sleep
  sort tail tee test timeout touch tr true uniq valgrind wc xargs)
# The names a program on the transcripts' PATH must not bear.
set(COUNTED_STRING_TRANSCRIPT_TOOL_NAMES ${_counted_string_tools} cmake ctest c++)
foreach(tool IN LISTS _counted_string_tools)
  find_program(_counted_string_tool ${tool} NO_CACHE)
  if(_counted_string_tool)
    _counted_string_shell_quote(_counted_string_tool "${_counted_string_tool}")
    _counted_string_script(${COUNTED_STRING_TRANSCRIPT_TOOLS}/${tool}
      "#!/bin/sh\nexec ${_counted_string_tool} \"$@\"\n")
  endif()
  unset(_counted_string_tool)
endforeach()
foreach(tool IN ITEMS cmake ctest c++)
  set(path ${CMAKE_COMMAND})
  if(tool STREQUAL "ctest")
    set(path ${CMAKE_CTEST_COMMAND})
  elseif(tool STREQUAL "c++")
    set(path ${CMAKE_CXX_COMPILER})
  endif()
  _counted_string_shell_quote(path "${path}")
  _counted_string_script(${COUNTED_STRING_TRANSCRIPT_TOOLS}/${tool}
    "#!/bin/sh\nPATH=\${COUNTED_STRING_OUTER_PATH-$PATH}\nexec ${path} \"$@\"\n")
endforeach()

# A cross-built program starts under the emulator; a Windows program's
# launcher also turns its CR LF line ends back into the LF ends that the
# transcripts show, and fails on any other line end.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(_counted_string_emulator sh ${CMAKE_CURRENT_LIST_DIR}/windows_text_mode.sh
    ${CMAKE_CROSSCOMPILING_EMULATOR})
else()
  set(_counted_string_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

function(counted_string_add_programs)
  cmake_parse_arguments(PARSE_ARGV 0 programs "" "IN" "")
  set(folder programs)
  if(programs_IN)
    set(folder ${programs_IN})
  endif()
  foreach(target IN LISTS programs_UNPARSED_ARGUMENTS)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      set(launchers ${_counted_string_config_dir}/${folder})
      list(JOIN _counted_string_emulator "\" \"" emulator)
      _counted_string_script(${launchers}/$<TARGET_FILE_BASE_NAME:${target}> "#!/bin/sh
PATH=\${COUNTED_STRING_OUTER_PATH-$PATH}
exec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"
")
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_PROGRAMS_${folder} ${launchers})
    else()
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_PROGRAMS_${folder}
        $<TARGET_FILE_DIR:${target}>)
    endif()
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_PROGRAM_FOLDERS ${folder})
  endforeach()
endfunction()

# The command that runs transcripts as this build's tests run them.
if(CMAKE_CONFIGURATION_TYPES)
  set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/$<CONFIG>/transcript)
else()
  set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/transcript)
endif()

# Writes the runner, once every folder has added its programs: for each
# folder of programs, the list of folders it puts on PATH, one a line.
function(_counted_string_write_runner)
  if(_counted_string_no_transcripts)
    return()
  endif()
  if(_counted_string_english)
    # Each transcript's English form: its path, a tab, the form's path.
    get_property(map GLOBAL PROPERTY COUNTED_STRING_ENGLISH_FORMS)
    string(REPLACE ";" "" map "${map}")
    file(WRITE ${_counted_string_path_dir}/english.map "${map}")
  endif()
  # Each transcript's environment, as its test has it: its path, a tab, a
  # setting, on each line.
  get_property(environment GLOBAL PROPERTY COUNTED_STRING_TRANSCRIPT_ENVIRONMENT)
  string(REPLACE ";" "" environment "${environment}")
  file(WRITE ${_counted_string_path_dir}/environment "${environment}")
  get_property(folders GLOBAL PROPERTY COUNTED_STRING_PROGRAM_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    get_property(paths GLOBAL PROPERTY COUNTED_STRING_PROGRAMS_${folder})
    file(GENERATE OUTPUT ${_counted_string_config_dir}/${folder}.path
      CONTENT "$<JOIN:$<REMOVE_DUPLICATES:${paths}>,\n>\n")
  endforeach()
  set(words "")
  foreach(word IN LISTS COUNTED_STRING_CRAM_COMMAND)
    _counted_string_shell_quote(word "${word}")
    string(APPEND words "${word} ")
  endforeach()
  set(CRAM "${words}")
  _counted_string_shell_quote(PATHS "${_counted_string_config_dir}")
  _counted_string_shell_quote(TOOLS "${COUNTED_STRING_TRANSCRIPT_TOOLS}")
  _counted_string_shell_quote(ENCODING "${COUNTED_STRING_OUTPUT_ENCODING}")
  _counted_string_shell_quote(ENVIRONMENT "${_counted_string_path_dir}/environment")
  set(RENDERED "''")
  if(_counted_string_english)
    _counted_string_shell_quote(RENDERED "${_counted_string_path_dir}/english.map")
  endif()
  _counted_string_shell_quote(BUILD "${PROJECT_BINARY_DIR}")
  _counted_string_shell_quote(CMAKE "${CMAKE_COMMAND}")
  # The folder of the exercises, as `pwd -P` gives it, for --update.
  set(EXERCISES "''")
  if(COUNTED_STRING_EXERCISES_DIR)
    file(REAL_PATH ${COUNTED_STRING_EXERCISES_DIR} EXERCISES)
    _counted_string_shell_quote(EXERCISES "${EXERCISES}")
  endif()
  string(CONFIGURE [=[#!/bin/sh
# Runs transcripts as this build's tests run them, cram's options before the
# files:
#   transcript [--update] [--programs-in FOLDER] [OPTION...] FILE.t...
# It builds first (unless COUNTED_STRING_NO_BUILD is set, as the tests set
# it). The transcripts' PATH holds this build's programs and a fixed set of
# tools, nothing else. --programs-in puts the programs of a folder of their
# own first, as an exercise's transcript needs: `start` for the starting
# programs, `solution` for the model solutions. --update takes each
# program's new output into its transcript: an exercise's from its model
# solution, which a file in a folder of the exercises is, and any other's
# from the build's programs. A build with English lines runs each transcript
# of the tree in the English form it renders, and updates none. Each
# transcript sees the environment its test gives it.
paths=@PATHS@
environment=@ENVIRONMENT@
rendered=@RENDERED@
update=
first=
while :; do
  case ${1-} in
    --update) update=--update; shift ;;
    --programs-in) first=${2-programs}; shift $(($# > 1 ? 2 : 1)) ;;
    *) break ;;
  esac
done
if [ -n "$update" ] && [ -n "$first" ]; then
  echo "transcript: --update runs each transcript's own programs; give no --programs-in" >&2
  exit 2
elif [ -n "$first" ] && { [ "$first" = programs ] || [ ! -f "$paths/$first.path" ]; }; then
  echo "transcript: --programs-in takes a folder of this build's programs: start or solution" >&2
  exit 2
fi
if [ -n "$update" ]; then
  kinds=
  for file do
    case $file in
      -*) continue ;;
    esac
    folder=$(cd "$(dirname "$file")" 2>/dev/null && pwd -P) || continue
    case $(dirname "$folder") in
      @EXERCISES@) kinds="$kinds exercise" ;;
      *) kinds="$kinds other" ;;
    esac
  done
  case $kinds in
    *exercise*other* | *other*exercise*)
      echo "transcript: update an exercise's output apart from the other transcripts'" >&2
      exit 2
      ;;
    *exercise*) first=solution ;;
  esac
fi
if [ -z "${COUNTED_STRING_NO_BUILD-}" ]; then
  @CMAKE@ --build @BUILD@ --config '$<CONFIG>' >&2 || exit
fi
folders() {
  while IFS= read -r folder; do printf '%s:' "$folder"; done <"$paths/$1.path"
}
n=$#
while [ "$n" -gt 0 ]; do
  file=$1
  shift
  n=$((n - 1))
  case $file in
    *.t)
      whole=$(cd "$(dirname "$file")" 2>/dev/null && pwd -P)/$(basename "$file")
      while IFS='	' read -r source setting; do
        if [ "$source" = "$whole" ]; then export "${setting?}"; fi
      done <"$environment"
      if [ -n "$rendered" ]; then
        while IFS='	' read -r source english; do
          if [ "$source" = "$whole" ]; then file=$english; fi
        done <"$rendered"
      fi
      ;;
  esac
  set -- "$@" "$file"
done
COUNTED_STRING_OUTER_PATH=${COUNTED_STRING_OUTER_PATH-$PATH}
PATH=${first:+$(folders "$first")}$(folders programs)@TOOLS@
TRACE_ENCODING=@ENCODING@
COUNTED_STRING_RENDERED=$rendered
export COUNTED_STRING_OUTER_PATH PATH TRACE_ENCODING COUNTED_STRING_RENDERED
exec @CRAM@$update "$@"
]=] runner @ONLY)
  _counted_string_script(${COUNTED_STRING_TRANSCRIPT_RUNNER} "${runner}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _counted_string_write_runner)



# Notes transcripts as added, for the check that every transcript of the tree
# is a test.
function(_counted_string_note_transcripts)
  foreach(path IN LISTS ARGN)
    get_filename_component(path ${path} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_TRANSCRIPTS ${path})
  endforeach()
endfunction()

function(counted_string_add_transcripts group)
  cmake_parse_arguments(PARSE_ARGV 1 transcript "AS_WRITTEN;ALL_ENGLISH" "NAME;PROGRAMS_IN"
    "ENVIRONMENT;PROPERTIES")
  set(all_english "")
  if(transcript_ALL_ENGLISH)
    set(all_english ALL_ENGLISH)
  endif()
  set(files ${transcript_UNPARSED_ARGUMENTS})
  if(NOT files)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.t)
  endif()
  set(first "")
  if(transcript_PROGRAMS_IN)
    set(first --programs-in ${transcript_PROGRAMS_IN})
  endif()
  set(tests "")
  foreach(file IN LISTS files)
    get_filename_component(file ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME_WLE)
    if(transcript_NAME)
      set(name ${transcript_NAME})
    endif()
    if(NOT transcript_AS_WRITTEN)
      counted_string_english_form(${file} form ${all_english})
    endif()
    add_test(NAME ${group}.${name} COMMAND ${COUNTED_STRING_TRANSCRIPT_RUNNER} ${first} ${file})
    set_tests_properties(${group}.${name} PROPERTIES TIMEOUT 120 LABELS ${group}
      ENVIRONMENT "COUNTED_STRING_NO_BUILD=1;${transcript_ENVIRONMENT}" ${transcript_PROPERTIES})
    _counted_string_note_transcripts(${file})
    file(REAL_PATH ${file} whole)
    foreach(setting IN LISTS transcript_ENVIRONMENT)
      set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_TRANSCRIPT_ENVIRONMENT
        "${whole}\t${setting}\n")
    endforeach()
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
      _counted_string_note_transcripts(${file})
    endforeach()
  endforeach()
  set(machine "")
  if(skip_MACHINE)
    set(machine MACHINE)
  endif()
  counted_string_skip_tests(${tests} BECAUSE "${skip_BECAUSE}" ${machine})
endfunction()

# Notes transcripts that a test of their own runs, such as that of a project
# of its own which the test builds.
function(counted_string_transcripts_run_elsewhere)
  _counted_string_note_transcripts(${ARGN})
endfunction()
