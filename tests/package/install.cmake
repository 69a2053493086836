# Installs a build into PREFIX, emptied first so that nothing left from an
# earlier run can stand in for a file, and checks that each of FILES (paths
# under PREFIX) was installed.
#
#   cmake -DBUILD_DIR=<folder> -DPREFIX=<folder> [-DCONFIG=<configuration>]
#         "-DFILES=<path>;<path>..." -P install.cmake
cmake_minimum_required(VERSION 3.21...3.25)

set(config_option "")
if(CONFIG)
  set(config_option --config ${CONFIG})
endif()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_option}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "cmake --install failed with '${status}':\n${output}")
endif()

set(missing "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed under ${PREFIX}: ${missing}")
endif()
