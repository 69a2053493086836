# Builds the downstream program with a plain compiler command and the flags
# that pkg-config gives for counted_string, then runs it: it must exit with 0
# and write EXPECTED byte for byte. The module must also record the project's
# version and the library's trace encoding.
#
#   cmake -DPKG_CONFIG=<program> -DPKG_CONFIG_PATH=<folder> -DCXX=<compiler>
#         [-DCXXFLAGS=<flags>] [-DLDFLAGS=<flags>] -DSOURCE=<file>
#         -DBINARY_DIR=<folder> -DEXPECTED=<file> -DVERSION=<version>
#         -DTRACE_ENCODING=<encoding> -P check_pkgconfig.cmake
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

set(ENV{PKG_CONFIG_PATH} ${PKG_CONFIG_PATH})

check_step(version "pkg-config --modversion" ${PKG_CONFIG} --modversion counted_string)
check_step(encoding "pkg-config --variable" ${PKG_CONFIG} --variable=trace_encoding counted_string)
if(NOT version STREQUAL VERSION OR NOT encoding STREQUAL TRACE_ENCODING)
  message(FATAL_ERROR "counted_string.pc records version '${version}' and trace encoding "
    "'${encoding}', not '${VERSION}' and '${TRACE_ENCODING}'")
endif()

check_step(flags "pkg-config --cflags --libs" ${PKG_CONFIG} --cflags --libs counted_string)
check_step(libdir "pkg-config --variable" ${PKG_CONFIG} --variable=libdir counted_string)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxxflags UNIX_COMMAND "${CXXFLAGS}")
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")

file(REMOVE_RECURSE ${BINARY_DIR})
file(MAKE_DIRECTORY ${BINARY_DIR})
set(program ${BINARY_DIR}/downstream)
check_step(ignored compile ${CXX} -std=c++17 ${cxxflags} -o ${program} ${SOURCE} ${flags} ${ldflags})

# A shared library is found where pkg-config says it is.
set(ENV{LD_LIBRARY_PATH} ${libdir})
check_program_output(${program} ${EXPECTED})
