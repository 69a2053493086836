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

# Runs one step; any exit status but 0 fails with the step's output.
function(run step)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${step} failed with '${status}':\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${BINARY_DIR})
run(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/downstream -B ${BINARY_DIR}
  -G ${GENERATOR} -C ${SETTINGS} -DCOUNTED_STRING_CONSUME=${CONSUME})
set(config_option "")
if(CONFIG)
  set(config_option --config ${CONFIG})
endif()
run(build ${CMAKE_COMMAND} --build ${BINARY_DIR} ${config_option})

# A multi-configuration generator puts the program in a folder of its configuration.
set(program ${BINARY_DIR}/downstream)
if(NOT EXISTS ${program})
  set(program ${BINARY_DIR}/${CONFIG}/downstream)
endif()
execute_process(COMMAND ${program}
  OUTPUT_FILE ${BINARY_DIR}/output.txt ERROR_VARIABLE stderr RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT stderr STREQUAL "")
  message(FATAL_ERROR "downstream exited with '${status}', not 0; standard error:\n${stderr}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${BINARY_DIR}/output.txt
  RESULT_VARIABLE differs)
if(differs)
  file(READ ${BINARY_DIR}/output.txt got)
  message(FATAL_ERROR "downstream's output differs from ${EXPECTED}:\n${got}")
endif()

if(NOT CONSUME STREQUAL "package")
  run(install ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${BINARY_DIR}/prefix
    ${config_option})
  file(GLOB_RECURSE installed ${BINARY_DIR}/prefix/*)
  if(installed)
    message(FATAL_ERROR "the included counted_string installed files:\n${installed}")
  endif()
endif()
