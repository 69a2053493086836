# The build of an exercise handed out to students, which its CMakeLists.txt
# includes once find_package(counted_string) has found the library: the one
# transcript of the folder, <name>.t, is the target; the program <name> is
# built from <name>.cpp, and the test exercise.<name> checks it against the
# target. The folder's name does not matter. The program's standard output is
# unbuffered (unbuffered_output.cpp), so that a program that crashes still
# shows what it wrote before.
file(GLOB targets RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.t)
list(LENGTH targets count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "An exercise's folder holds one target transcript, a .t file; "
    "${CMAKE_CURRENT_SOURCE_DIR} holds ${count}.")
endif()
string(REGEX REPLACE "\\.t$" "" name ${targets})

set(COUNTED_STRING_OUTPUT_ENCODING ${counted_string_TRACE_ENCODING})
set(COUNTED_STRING_TRACE_LANGUAGE ${counted_string_TRACE_LANGUAGE})
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringTranscripts.cmake)
enable_testing()

add_executable(${name} ${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/unbuffered_output.cpp)
target_link_libraries(${name} PRIVATE counted_string::counted_string)
target_compile_features(${name} PRIVATE cxx_std_17)
counted_string_add_programs(${name})
counted_string_add_transcripts(exercise ${name}.t)
