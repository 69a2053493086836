# Installs the header, the library, the demo and a CMake package, so that
# find_package(counted_string CONFIG) gives counted_string::counted_string.
include(CMakePackageConfigHelpers)

set(COUNTED_STRING_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/counted_string"
  CACHE STRING "Where the CMake package files are installed, under the prefix")
mark_as_advanced(COUNTED_STRING_CMAKE_DIR)

install(DIRECTORY string/include/counted TYPE INCLUDE)
install(TARGETS counted_string EXPORT counted_string-targets)
install(TARGETS counted-string-demo)

install(EXPORT counted_string-targets
  NAMESPACE counted_string::
  DESTINATION ${COUNTED_STRING_CMAKE_DIR})

configure_package_config_file(cmake/counted_string-config.cmake.in
  ${PROJECT_BINARY_DIR}/counted_string-config.cmake
  INSTALL_DESTINATION ${COUNTED_STRING_CMAKE_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/counted_string-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/counted_string-config.cmake
  ${PROJECT_BINARY_DIR}/counted_string-config-version.cmake
  DESTINATION ${COUNTED_STRING_CMAKE_DIR})
