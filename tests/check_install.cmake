# Installs a build into PREFIX, emptied first so that nothing left from an
# earlier run can stand in for a file, and checks that each of FILES (paths
# under PREFIX) was installed.
#
#   cmake -DBUILD_DIR=<folder> -DPREFIX=<folder> [-DCONFIG=<configuration>]
#         "-DFILES=<path>;<path>..." -P check_install.cmake
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

file(REMOVE_RECURSE ${PREFIX})
check_step(ignored "cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR}
  --prefix ${PREFIX} ${check_config_option})

set(missing "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed under ${PREFIX}: ${missing}")
endif()
