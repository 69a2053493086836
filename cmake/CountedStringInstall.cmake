# Installs the headers, the library, the demo, the licence, a CMake package
# with the build of the exercises' handouts, and a pkg-config file.
# find_package(counted_string CONFIG) gives counted_string::counted_string;
# pkg-config's module is counted_string. Both record the trace encoding the
# library was built with. The build folder holds the same CMake package, for
# the handouts a clone's build checks (CMAKE_PREFIX_PATH=<build folder>).
include(CMakePackageConfigHelpers)

set(COUNTED_STRING_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/counted_string"
  CACHE STRING "Where the CMake package files are installed, under the prefix")
set(COUNTED_STRING_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
  CACHE STRING "Where counted_string.pc is installed, under the prefix")
mark_as_advanced(COUNTED_STRING_CMAKE_DIR COUNTED_STRING_PKGCONFIG_DIR)

install(TARGETS counted_string EXPORT counted_string-targets FILE_SET HEADERS)
if(COUNTED_STRING_BUILD_DEMO)
  install(TARGETS counted-string-demo)
endif()
# The documentation folder is this project's own even when another project
# has set CMAKE_INSTALL_DOCDIR for itself.
if(PROJECT_IS_TOP_LEVEL)
  set(COUNTED_STRING_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
else()
  set(COUNTED_STRING_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
endif()
install(FILES LICENSE DESTINATION ${COUNTED_STRING_DOC_DIR})

# The CMake package.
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
# What a handout needs to check a student's program: its build, which finds
# cram and runs the grader's verdict (verdict.py, with its launcher) on the
# target through transcript.py.
set(exercise_modules
  cmake/CountedStringExercise.cmake
  cmake/CountedStringCram.cmake
  cmake/transcript.py
  cmake/unbuffered_output.cpp
  grade/verdict.py
  grade/launch.py)
install(FILES ${exercise_modules} DESTINATION ${COUNTED_STRING_CMAKE_DIR})

# counted-string-grade (grade/), which grades a class's programs against the
# installed exercises and library: its script in bin/, its facts beside the
# exercises, its modules beside the handouts' (paths relative to the facts,
# so that the install may be made into any prefix).
function(counted_string_install_path out from to)
  if(IS_ABSOLUTE "${to}")
    set(${out} "${to}" PARENT_SCOPE)
  elseif(IS_ABSOLUTE "${from}")
    set(${out} "${CMAKE_INSTALL_PREFIX}/${to}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH path "/prefix/${from}" "/prefix/${to}")
    set(${out} "${path}" PARENT_SCOPE)
  endif()
endfunction()
set(grade_data ${CMAKE_INSTALL_DATADIR}/counted_string/exercises)
counted_string_install_path(facts_from_script ${CMAKE_INSTALL_BINDIR} ${grade_data}/grade.json)
counted_string_install_path(modules ${grade_data} ${COUNTED_STRING_CMAKE_DIR})
counted_string_install_path(include ${grade_data} ${CMAKE_INSTALL_INCLUDEDIR})
counted_string_install_path(libdir ${grade_data} ${CMAKE_INSTALL_LIBDIR})
get_target_property(library_type counted_string TYPE)
set(runtime "")
if(library_type STREQUAL "SHARED_LIBRARY")
  set(runtime ${libdir}/$<TARGET_SONAME_FILE_NAME:counted_string>)
endif()
counted_string_write_grader(
  SCRIPT ${PROJECT_BINARY_DIR}/grade/installed/counted-string-grade PORTABLE
  FACTS ${PROJECT_BINARY_DIR}/grade/installed/grade.json FACTS_FROM_SCRIPT ${facts_from_script}
  EXERCISES .
  MODULES ${modules}
  INCLUDE ${include}
  LIBRARY ${libdir}/$<TARGET_LINKER_FILE_NAME:counted_string> RUNTIME "${runtime}"
  UNBUFFERED ${modules}/unbuffered_output.cpp)
install(PROGRAMS ${PROJECT_BINARY_DIR}/grade/installed/counted-string-grade
  DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/grade/installed/grade.json DESTINATION ${grade_data})
install(FILES grade/grade.py grade/report.py DESTINATION ${COUNTED_STRING_CMAKE_DIR})

# The package in the build folder: the targets of the build tree, and the
# same files beside them.
export(EXPORT counted_string-targets NAMESPACE counted_string::
  FILE ${PROJECT_BINARY_DIR}/counted_string-targets.cmake)
foreach(module IN LISTS exercise_modules)
  configure_file(${module} ${PROJECT_BINARY_DIR} COPYONLY)
endforeach()

# The pkg-config file finds the prefix from its own place, so it stays right
# when the tree is installed with `cmake --install --prefix` or moved.
function(counted_string_pc_path out directory)
  if(IS_ABSOLUTE "${directory}")
    set(${out} "${directory}" PARENT_SCOPE)
  else()
    set(${out} "\${prefix}/${directory}" PARENT_SCOPE)
  endif()
endfunction()
if(IS_ABSOLUTE "${COUNTED_STRING_PKGCONFIG_DIR}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  string(REGEX REPLACE "[^/]+" ".." pc_prefix "${COUNTED_STRING_PKGCONFIG_DIR}")
  set(pc_prefix "\${pcfiledir}/${pc_prefix}")
endif()
counted_string_pc_path(pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}")
counted_string_pc_path(pc_libdir "${CMAKE_INSTALL_LIBDIR}")
# A static library's programs link what it links: for source lines, the
# dynamic loader's library where that is one of its own (libbacktrace's
# objects are in the library itself).
set(pc_libs "")
get_target_property(library_type counted_string TYPE)
if(COUNTED_STRING_BACKTRACE AND library_type STREQUAL "STATIC_LIBRARY")
  foreach(library IN LISTS CMAKE_DL_LIBS)
    string(APPEND pc_libs " -l${library}")
  endforeach()
endif()
configure_file(cmake/counted_string.pc.in ${PROJECT_BINARY_DIR}/counted_string.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/counted_string.pc DESTINATION ${COUNTED_STRING_PKGCONFIG_DIR})
