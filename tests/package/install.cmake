# Installs a build into PREFIX, emptied first so that nothing left from an
# earlier run can stand in for a file, and checks that each of FILES (paths
# under PREFIX) was installed. Given LIBRARY, a shared library's file under
# PREFIX (lib<name>.so.<version>), and its SONAME, checks that the library
# names itself by SONAME (through READELF) and is installed versioned: the
# file itself, a link named SONAME, and a link lib<name>.so for the linker.
#
#   cmake -DBUILD_DIR=<folder> -DPREFIX=<folder> [-DCONFIG=<configuration>]
#         "-DFILES=<path>;<path>..." [-DLIBRARY=<path> -DSONAME=<name> -DREADELF=<program>]
#         -P install.cmake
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

if(LIBRARY)
  get_filename_component(libdir ${PREFIX}/${LIBRARY} DIRECTORY)
  string(REGEX REPLACE "\\.so\\..*$" ".so" linker_name ${LIBRARY})
  get_filename_component(linker_name ${linker_name} NAME)
  if(NOT EXISTS ${PREFIX}/${LIBRARY} OR IS_SYMLINK ${PREFIX}/${LIBRARY})
    message(FATAL_ERROR "${LIBRARY} is not installed as a file of its own")
  endif()
  foreach(link IN ITEMS ${SONAME} ${linker_name})
    if(NOT IS_SYMLINK ${libdir}/${link})
      message(FATAL_ERROR "${link} is not installed as a link beside ${LIBRARY}")
    endif()
  endforeach()
  execute_process(COMMAND ${READELF} -d ${PREFIX}/${LIBRARY}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT dynamic MATCHES "Library soname: \\[${SONAME}\\]")
    message(FATAL_ERROR "${LIBRARY} does not name itself ${SONAME}:\n${dynamic}")
  endif()
endif()
