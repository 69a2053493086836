# Builds the downstream project against counted_string and checks it: it must
# configure and build, and its program must exit with 0 and write EXPECTED
# byte for byte. When it includes counted_string's sources, installing it must
# install nothing, since an included copy installs only when asked.
#
#   cmake -DCONSUME=package|subdirectory|fetchcontent -DGENERATOR=<generator>
#         -DSETTINGS=<initial cache file> -DBINARY_DIR=<folder> -DEXPECTED=<file>
#         [-DCONFIG=<configuration>] -P check_downstream.cmake
#
# SETTINGS holds the compiler, flags and paths the downstream build must use.
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

file(REMOVE_RECURSE ${BINARY_DIR})
check_step(ignored configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/downstream
  -B ${BINARY_DIR} -G ${GENERATOR} -C ${SETTINGS} -DCOUNTED_STRING_CONSUME=${CONSUME})
check_step(ignored build ${CMAKE_COMMAND} --build ${BINARY_DIR} ${check_config_option})

# A multi-configuration generator puts the program in a folder of its configuration.
set(program ${BINARY_DIR}/downstream)
if(NOT EXISTS ${program})
  set(program ${BINARY_DIR}/${CONFIG}/downstream)
endif()
check_program_output(${program} ${EXPECTED})

if(NOT CONSUME STREQUAL "package")
  check_step(ignored install ${CMAKE_COMMAND} --install ${BINARY_DIR}
    --prefix ${BINARY_DIR}/prefix ${check_config_option})
  file(GLOB_RECURSE installed ${BINARY_DIR}/prefix/*)
  if(installed)
    message(FATAL_ERROR "the included counted_string installed files:\n${installed}")
  endif()
endif()
