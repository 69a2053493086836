# The build of an exercise handed out to students, which its CMakeLists.txt
# includes once find_package(counted_string) has found the library: the one
# transcript of the folder, <name>.t, is the target; the program <name> is
# built from <name>.cpp in C++17, with -Wall -Wextra, and the test
# exercise.<name> checks it against the target through verdict.py, the
# grader's own verdict (counted-string-grade's): with cram, through
# transcript.py, a time limit, valgrind's memcheck where valgrind is found,
# and the folder's structure check, structure.cpp, where it has one. The
# folder's name does not matter. The program's standard output is
# unbuffered (unbuffered_output.cpp), so that a program that crashes still
# shows what it wrote before.
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringCram.cmake)

file(GLOB targets RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.t)
list(LENGTH targets count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "An exercise's folder holds one target transcript, a .t file; "
    "${CMAKE_CURRENT_SOURCE_DIR} holds ${count}.")
endif()
string(REGEX REPLACE "\\.t$" "" name ${targets})
if(counted_string_exercise_language MATCHES "^(Chinese|English)$"
   AND NOT counted_string_exercise_language STREQUAL counted_string_TRACE_LANGUAGE)
  message(FATAL_ERROR "This exercise's target holds trace lines in "
    "${counted_string_exercise_language}, but the counted-string found (${counted_string_DIR}) "
    "writes them in ${counted_string_TRACE_LANGUAGE}: remove this build folder, which keeps the "
    "one found, and set CMAKE_PREFIX_PATH to a counted-string whose lines are in "
    "${counted_string_exercise_language}.")
endif()
counted_string_find_cram(why)
if(why)
  message(FATAL_ERROR "The check runs its target with cram, and cannot here: ${why}.")
endif()

add_executable(${name} ${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/unbuffered_output.cpp)
target_link_libraries(${name} PRIVATE counted_string::counted_string)
# As the grader compiles it: C++17, with the warnings it shows (not errors),
# and the debug information that names a line in valgrind's reports.
set_target_properties(${name} PROPERTIES CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -g>)

find_program(COUNTED_STRING_VALGRIND valgrind)
set(check ${CMAKE_CURRENT_LIST_DIR}/verdict.py --encoding ${counted_string_TRACE_ENCODING})
if(COUNTED_STRING_VALGRIND)
  list(APPEND check --valgrind ${COUNTED_STRING_VALGRIND})
else()
  message(STATUS "The check looks for no memory error: valgrind was not found (Debian: valgrind)")
endif()
set(structure "")
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/structure.cpp)
  list(APPEND check --structure ${CMAKE_CURRENT_SOURCE_DIR}/structure.cpp)
  set(structure -- ${CMAKE_CXX_COMPILER} -std=c++17
    "-I$<JOIN:$<TARGET_PROPERTY:counted_string::counted_string,INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
endif()
enable_testing()
add_test(NAME exercise.${name}
  COMMAND ${COUNTED_STRING_PYTHON} -B ${check} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.t $<TARGET_FILE:${name}>
    ${structure}
  COMMAND_EXPAND_LISTS)
