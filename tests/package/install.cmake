# Installs a build into PREFIX and checks that each of FILES (paths under
# PREFIX) is one that this install wrote, as its manifest lists them: a file
# left in PREFIX by an earlier install cannot stand in for one that this
# install leaves out.
#
#   cmake -DBUILD_DIR=<folder> -DPREFIX=<folder> [-DCONFIG=<configuration>]
#         "-DFILES=<path>;<path>..." -P install.cmake
cmake_minimum_required(VERSION 3.25)

set(config_option "")
if(CONFIG)
  set(config_option --config ${CONFIG})
endif()
file(REMOVE ${BUILD_DIR}/install_manifest.txt)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_option}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "cmake --install failed with '${status}':\n${output}")
endif()

file(STRINGS ${BUILD_DIR}/install_manifest.txt installed ENCODING UTF-8)
set(missing "")
foreach(file IN LISTS FILES)
  if(NOT "${PREFIX}/${file}" IN_LIST installed)
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed under ${PREFIX}: ${missing}")
endif()
