# Transcript tests. A transcript (`<name>.t`) reads like a terminal session:
# prose, then commands after "  $ ", each followed by exactly what it writes,
# standard output and standard error together, and "[N]" where its exit status
# is N, not 0. cram runs it, through cmake/transcript.py.
#
# A transcript sees this build's programs and a fixed set of tools on its PATH,
# and nothing else, so no program installed elsewhere can stand in for one the
# build has not put there. The build writes `transcript` into its folder, which
# runs transcripts as the tests do (`build/dev/transcript lessons/swap.t`), and
# with --take-in takes a program's new output into its transcript.
#
#   counted_string_add_programs(<target>... [IN <folder>] [INPUT])
#     Puts each target's program on the transcripts' PATH under the name of its
#     file (without .exe), started as this build starts its programs: natively,
#     or under the cross-compiling emulator, with no standard input (INPUT: the
#     one its command gives it) and the PATH that the tests were started with.
#     Programs added IN a folder are seen only by transcripts that ask for them
#     with PROGRAMS_IN.
#   counted_string_add_transcripts(<group> [<file>...] [NAME <test name>]
#                                  [PROGRAMS_IN <folder>] [ENVIRONMENT <NAME=value>...]
#                                  [PROPERTIES <test property> <value>...])
#     Adds one test per file, `<group>.<file name without .t>` (or
#     `<group>.<test name>`, for one file), labelled <group>; without files,
#     one per transcript of the current source folder that is not skipped.
#     With PROGRAMS_IN, the programs of that folder come first on its PATH.
#     Besides the ENVIRONMENT given, every transcript sees TRACE_ENCODING, the
#     encoding of the trace lines (a name iconv knows), and `cmake`, `ctest`
#     and `c++`, this build's CMake, CTest and C++ compiler.
#   counted_string_skip_transcripts(<group> <reason> <file or folder>...)
#     Says at configure time that this build does not run these transcripts
#     (for a folder, every transcript in it), and why.
#   counted_string_skip_tests(<test name> <reason>)
#     The same for a test that is no transcript, or for a group, `<group>.*`.
#
# The project's own build checks that the tests it skips are the ones that
# its preset expects it to skip (COUNTED_STRING_EXPECTED_SKIPS).
#
# The transcripts show the Chinese trace lines, read with
# `iconv -f "$TRACE_ENCODING" -t UTF-8`, and hold for a build with English
# lines too: there, that iconv also reads each English line back into the
# Chinese one it stands for, as the glossary of the exercises' handouts
# (COUNTED_STRING_GLOSSARY) pairs them, so that a transcript is compared in
# one form in every build, its sorted lines included; and a failed one's
# difference is shown in English.
include_guard(GLOBAL)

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

# The encoding of the lines (GBK or UTF-8, or ASCII for English lines), their
# language, and the glossary that pairs English lines with Chinese ones.
if(NOT DEFINED COUNTED_STRING_TRACE_CHARSET)
  set(COUNTED_STRING_TRACE_CHARSET ${COUNTED_STRING_TRACE_ENCODING})
endif()
if(NOT DEFINED COUNTED_STRING_GLOSSARY)
  set(COUNTED_STRING_GLOSSARY ${CMAKE_CURRENT_LIST_DIR}/glossary.md)
endif()
set(_counted_string_english FALSE)
if(COUNTED_STRING_TRACE_LANGUAGE STREQUAL "English")
  set(_counted_string_english TRUE)
endif()

# valgrind, for the tests that run programs under it, and why this build
# cannot, if it cannot (COUNTED_STRING_NO_VALGRIND).
find_program(COUNTED_STRING_VALGRIND valgrind)
set(COUNTED_STRING_NO_VALGRIND "")
if(COUNTED_STRING_SANITIZE OR COUNTED_STRING_BUILD_FUZZERS)
  set(COUNTED_STRING_NO_VALGRIND "valgrind cannot run programs built with sanitizers")
elseif(CMAKE_CROSSCOMPILING)
  set(COUNTED_STRING_NO_VALGRIND "valgrind cannot run a cross-built program")
elseif(NOT COUNTED_STRING_VALGRIND)
  set(COUNTED_STRING_NO_VALGRIND "valgrind was not found")
endif()

# The transcripts' PATH holds folders of this build, so none of them may hold
# the character that separates PATH's entries.
if(PROJECT_BINARY_DIR MATCHES ":")
  set(_counted_string_or "")
  if(PROJECT_NAME STREQUAL "counted_string")
    set(_counted_string_or ", or configure with -DCOUNTED_STRING_BUILD_TESTS=OFF")
  endif()
  message(FATAL_ERROR "The build folder's path holds ':', which separates the entries of "
    "PATH, so its programs cannot be put on the transcripts' PATH. Build in a folder "
    "without ':'${_counted_string_or}. The build folder is:\n  ${PROJECT_BINARY_DIR}")
endif()

# The word `word` quoted for a POSIX shell.
function(_counted_string_shell_quote out word)
  string(REPLACE "'" "'\\''" word "${word}")
  set(${out} "'${word}'" PARENT_SCOPE)
endfunction()

# Everything the transcripts see lives in one folder, made afresh by each
# configure, so that no program left from an earlier one can stand in for a
# program that is no longer added: the launchers (one folder per
# configuration) and the tools.
set(_counted_string_path_dir ${PROJECT_BINARY_DIR}/transcript-path)
file(REMOVE_RECURSE ${_counted_string_path_dir})
set(COUNTED_STRING_LAUNCHER_DIR ${_counted_string_path_dir}/$<CONFIG>)

# The tools the transcripts may use, each a script that starts the program
# of that name where this machine has it (a script, not a link, since some
# tools, valgrind among them, find their own files through the name they were
# started by); a tool the machine lacks is left out.
set(COUNTED_STRING_TRANSCRIPT_TOOLS ${_counted_string_path_dir}/tools)
file(MAKE_DIRECTORY ${COUNTED_STRING_TRANSCRIPT_TOOLS})
set(_counted_string_tools awk basename bash cat chmod cmp cp cut diff dirname env expr false grep
  head iconv ln ls mkdir mkfifo mktemp mv od pkg-config printf readlink rm rmdir sed sh sleep
  sort tail tee test timeout touch tr true uniq valgrind wc xargs)
# The names a program on the transcripts' PATH must not bear.
set(COUNTED_STRING_TRANSCRIPT_TOOL_NAMES ${_counted_string_tools} cmake ctest c++)
foreach(tool IN LISTS _counted_string_tools)
  find_program(_counted_string_tool ${tool} NO_CACHE)
  if(_counted_string_tool)
    _counted_string_shell_quote(_counted_string_tool "${_counted_string_tool}")
    file(WRITE ${_counted_string_path_dir}/tools/${tool}
      "#!/bin/sh\nexec ${_counted_string_tool} \"$@\"\n")
    file(CHMOD ${_counted_string_path_dir}/tools/${tool}
      PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                  WORLD_READ WORLD_EXECUTE)
  endif()
  unset(_counted_string_tool)
endforeach()

# A Windows program writes CR LF line ends; its launcher turns them back into
# the LF ends that the transcripts show, and fails on any other line end.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(_counted_string_runner sh ${CMAKE_CURRENT_LIST_DIR}/windows_text_mode.sh
    ${CMAKE_CROSSCOMPILING_EMULATOR})
else()
  set(_counted_string_runner ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# Writes the launcher `name`, which runs `command` followed by its own
# arguments, with the PATH the tests were started with and no standard input
# (or, with `input` true, the one it is given), so that no program can read
# the commands that cram sends its shell. The words of the command, generator
# expressions evaluated, go one a line into `name`.command, so that no path
# needs quoting.
function(_counted_string_launcher name input)
  set(STDIN " </dev/null")
  if(input)
    set(STDIN "")
  endif()
  list(JOIN ARGN "\n" words)
  file(GENERATE OUTPUT ${COUNTED_STRING_LAUNCHER_DIR}/${name}.command CONTENT "${words}\n")
  string(CONFIGURE [=[#!/bin/sh
# Starts one of the build's programs: the words of its command are in this
# file's name with .command appended, one a line, and this launcher's own
# arguments follow them.
n=$#
while IFS= read -r word; do
  set -- "$@" "$word"
done <"$0.command"
while [ "$n" -gt 0 ]; do
  set -- "$@" "$1"
  shift
  n=$((n - 1))
done
PATH=${COUNTED_STRING_OUTER_PATH-$PATH}
exec "$@"@STDIN@
]=] launcher @ONLY)
  file(GENERATE OUTPUT ${COUNTED_STRING_LAUNCHER_DIR}/${name} CONTENT "${launcher}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endfunction()

_counted_string_launcher(cmake FALSE ${CMAKE_COMMAND})
_counted_string_launcher(ctest FALSE ${CMAKE_CTEST_COMMAND})
_counted_string_launcher(c++ FALSE ${CMAKE_CXX_COMPILER})

# How cram runs a transcript: with bash and pipefail, so that a program that
# fails inside a pipe still shows its status, and UTF-8 shown as text.
set(COUNTED_STRING_PYTHON ${_counted_string_python})
set(COUNTED_STRING_CRAM_COMMAND ${COUNTED_STRING_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/transcript.py)

# With English lines, iconv reads them back into the Chinese ones.
if(_counted_string_english)
  find_program(_counted_string_iconv iconv NO_CACHE)
  _counted_string_shell_quote(_counted_string_iconv "${_counted_string_iconv}")
  set(_counted_string_filter "")
  foreach(word IN ITEMS ${COUNTED_STRING_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/transcript.py
                        --to-chinese ${COUNTED_STRING_GLOSSARY})
    _counted_string_shell_quote(word "${word}")
    string(APPEND _counted_string_filter " ${word}")
  endforeach()
  file(WRITE ${_counted_string_path_dir}/tools/iconv "#!${COUNTED_STRING_BASH}
# iconv, then each English trace line read as the Chinese one it stands for.
set -o pipefail
${_counted_string_iconv} \"$@\" |${_counted_string_filter}
")
  file(CHMOD ${_counted_string_path_dir}/tools/iconv
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                WORLD_READ WORLD_EXECUTE)
endif()

# The command that runs transcripts as this build's tests run them.
if(CMAKE_CONFIGURATION_TYPES)
  set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/$<CONFIG>/transcript)
else()
  set(COUNTED_STRING_TRANSCRIPT_RUNNER ${PROJECT_BINARY_DIR}/transcript)
endif()
set(_counted_string_runner_words "")
foreach(word IN LISTS COUNTED_STRING_CRAM_COMMAND)
  _counted_string_shell_quote(word "${word}")
  string(APPEND _counted_string_runner_words "${word} ")
endforeach()
_counted_string_shell_quote(LAUNCHERS "${COUNTED_STRING_LAUNCHER_DIR}")
_counted_string_shell_quote(TOOLS "${_counted_string_path_dir}/tools")
_counted_string_shell_quote(ENCODING "${COUNTED_STRING_TRACE_CHARSET}")
set(GLOSSARY "")
if(_counted_string_english)
  _counted_string_shell_quote(GLOSSARY "${COUNTED_STRING_GLOSSARY}")
endif()
_counted_string_shell_quote(BUILD "${PROJECT_BINARY_DIR}")
_counted_string_shell_quote(CMAKE "${CMAKE_COMMAND}")
# The folder of the exercises, as `pwd -P` gives it, for --take-in.
set(EXERCISES "''")
if(COUNTED_STRING_EXERCISES_DIR)
  file(REAL_PATH ${COUNTED_STRING_EXERCISES_DIR} EXERCISES)
  _counted_string_shell_quote(EXERCISES "${EXERCISES}")
endif()
set(CRAM "${_counted_string_runner_words}")
string(CONFIGURE [=[#!/bin/sh
# Runs transcripts as this build's tests run them, cram's options before the
# files:
#   transcript [--take-in] [--programs-in FOLDER] [OPTION...] FILE.t...
# Their PATH holds this build's programs and a fixed set of tools, nothing
# else; the programs get the PATH this was started with. --programs-in puts
# the programs of a folder of their own first, as an exercise's transcript
# needs: `start` for the starting programs, `solution` for the model
# solutions. --take-in builds first, then takes each program's new output
# into its transcript: an exercise's from its model solution, which a file in
# a folder of the exercises is, and any other's from the build's programs.
launchers=@LAUNCHERS@
programs=${COUNTED_STRING_PROGRAMS_FIRST-}
take_in=
folder=
while :; do
  case ${1-} in
    --take-in) take_in=--take-in; shift ;;
    --programs-in) folder=${2-/}; shift $(($# > 1 ? 2 : 1)) ;;
    *) break ;;
  esac
done
if [ -n "$take_in" ] && [ -n "$folder" ]; then
  echo "transcript: --take-in runs each transcript's own programs; give no --programs-in" >&2
  exit 2
elif [ -n "$folder" ]; then
  if [ "$folder" = / ] || [ ! -d "$launchers/$folder" ]; then
    echo "transcript: --programs-in takes a folder of this build's programs: start or solution" >&2
    exit 2
  fi
  programs=$launchers/$folder
fi
if [ -n "$take_in" ]; then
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
      echo "transcript: take in an exercise's output apart from the other transcripts'" >&2
      exit 2
      ;;
    *exercise*) programs=$launchers/solution ;;
  esac
  @CMAKE@ --build @BUILD@ --config '$<CONFIG>' >&2 || exit
fi
COUNTED_STRING_OUTER_PATH=${COUNTED_STRING_OUTER_PATH-$PATH}
PATH=${programs:+$programs:}$launchers:@TOOLS@
TRACE_ENCODING=@ENCODING@
COUNTED_STRING_GLOSSARY=@GLOSSARY@
export COUNTED_STRING_OUTER_PATH PATH TRACE_ENCODING COUNTED_STRING_GLOSSARY
exec @CRAM@$take_in "$@"
]=] _counted_string_runner_script @ONLY)
file(GENERATE OUTPUT ${COUNTED_STRING_TRANSCRIPT_RUNNER} CONTENT "${_counted_string_runner_script}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)
unset(LAUNCHERS)
unset(TOOLS)
unset(ENCODING)
unset(GLOSSARY)
unset(BUILD)
unset(CMAKE)
unset(EXERCISES)
unset(CRAM)

function(counted_string_add_programs)
  cmake_parse_arguments(PARSE_ARGV 0 programs "INPUT" "IN" "")
  set(folder "")
  if(programs_IN)
    set(folder ${programs_IN}/)
  endif()
  foreach(target IN LISTS programs_UNPARSED_ARGUMENTS)
    _counted_string_launcher(${folder}$<TARGET_FILE_BASE_NAME:${target}> "${programs_INPUT}"
      ${_counted_string_runner} $<TARGET_FILE:${target}>)
  endforeach()
endfunction()

# Notes transcripts (files or folders) as run or skipped, for the check that
# every transcript of the tree is one or the other.
function(_counted_string_note_transcripts)
  foreach(path IN LISTS ARGN)
    get_filename_component(path ${path} ABSOLUTE)
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE files ${path}/*.t)
    else()
      set(files ${path})
    endif()
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_TRANSCRIPTS ${files})
  endforeach()
endfunction()

function(counted_string_add_transcripts group)
  cmake_parse_arguments(PARSE_ARGV 1 transcript "" "NAME;PROGRAMS_IN" "ENVIRONMENT;PROPERTIES")
  set(files ${transcript_UNPARSED_ARGUMENTS})
  if(NOT files)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.t)
    get_property(skipped GLOBAL PROPERTY COUNTED_STRING_SKIPPED_FILES)
    if(skipped)
      list(REMOVE_ITEM files ${skipped})
    endif()
  endif()
  set(environment ${transcript_ENVIRONMENT})
  if(transcript_PROGRAMS_IN)
    list(APPEND environment
      COUNTED_STRING_PROGRAMS_FIRST=${COUNTED_STRING_LAUNCHER_DIR}/${transcript_PROGRAMS_IN})
  endif()
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WLE)
    if(transcript_NAME)
      set(name ${transcript_NAME})
    endif()
    add_test(NAME ${group}.${name}
      COMMAND ${CMAKE_COMMAND} -E env ${environment}
        ${COUNTED_STRING_TRANSCRIPT_RUNNER} ${file}
      # From the file's own folder, where cram leaves a failed run's output.
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${group}.${name} PROPERTIES TIMEOUT 120 LABELS ${group}
      ${transcript_PROPERTIES})
    _counted_string_note_transcripts(${file})
  endforeach()
endfunction()

function(counted_string_skip_tests name reason)
  message(STATUS "No ${name}: ${reason}")
  set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_SKIPPED ${name})
endfunction()

function(counted_string_skip_transcripts group reason)
  foreach(path IN LISTS ARGN)
    get_filename_component(path ${path} ABSOLUTE)
    get_filename_component(name ${path} NAME_WLE)
    if(IS_DIRECTORY ${path})
      set(name "*")
    endif()
    counted_string_skip_tests(${group}.${name} "${reason}")
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_SKIPPED_FILES ${path})
    _counted_string_note_transcripts(${path})
  endforeach()
endfunction()

# Notes transcripts that a test of their own runs, such as that of a project
# of its own which the test builds.
function(counted_string_transcripts_run_elsewhere)
  _counted_string_note_transcripts(${ARGN})
endfunction()
