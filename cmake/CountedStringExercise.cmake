# The build of an exercise handed out to students, which its CMakeLists.txt
# includes once find_package(counted_string) has found the library: the one
# transcript of the folder, <name>.t, is the target; the program <name> is
# built from <name>.cpp, and the test exercise.<name> checks it against the
# target with cram, through transcript.py, with the program first on its
# PATH. The folder's name does not matter. The program's standard output is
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
target_compile_features(${name} PRIVATE cxx_std_17)

enable_testing()
add_test(NAME exercise.${name}
  COMMAND ${COUNTED_STRING_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/transcript.py
    ${CMAKE_CURRENT_SOURCE_DIR}/${name}.t)
set_tests_properties(exercise.${name} PROPERTIES
  ENVIRONMENT TRACE_ENCODING=${counted_string_TRACE_ENCODING}
  ENVIRONMENT_MODIFICATION PATH=path_list_prepend:$<TARGET_FILE_DIR:${name}>)
