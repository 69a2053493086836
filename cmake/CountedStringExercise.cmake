# The build of one exercise, included by the CMakeLists.txt of its folder,
# which names its project after the folder: builds the program of that name
# from <name>.cpp and adds the test exercise.<name>, which checks it against
# the target transcript <name>.t. Run in the folder:
#
#   cmake --workflow --preset check
#
# The library is that of the clone this file is in, or the installed one,
# whose package holds this file too.
if(NOT TARGET counted_string::counted_string)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/.. counted_string)
endif()
if(NOT DEFINED COUNTED_STRING_TRACE_ENCODING)
  set(COUNTED_STRING_TRACE_ENCODING ${counted_string_TRACE_ENCODING})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringTranscripts.cmake)
enable_testing()

add_executable(${PROJECT_NAME} ${PROJECT_NAME}.cpp)
target_link_libraries(${PROJECT_NAME} PRIVATE counted_string::counted_string)
target_compile_features(${PROJECT_NAME} PRIVATE cxx_std_17)
counted_string_add_programs(${PROJECT_NAME})
counted_string_add_transcripts(exercise ${PROJECT_NAME}.t)
