# Makes the folders to hand out to students: for each exercise here, or for
# EXERCISE alone, OUT/<name>/ with the task, how to check it, the table of
# the starting program's classes where the build had counted-string-members,
# and what the trace lines say (README.md, from template/README.md.in,
# members.md.in and glossary.md), the starting program, the target
# transcript, the exercise's structure check where it has one
# (structure.cpp), and the build that checks the program against them;
# nothing of the model solutions. It fails, saying
# why, where it finds no exercise's target or no glossary: a build writes
# them as it builds, so an install made before the build holds neither.
#
#   cmake [-D EXERCISE=<name>] [-D OUT=<folder>] -P handouts.cmake
#
# Run the copy that a build writes into its folder (exercises/handouts.cmake)
# or that the package installs (share/counted_string/exercises/): beside it
# are the targets in that build's language and the glossary of its lines.
# OUT is `handouts` in the current folder unless given. A folder made here
# builds with that installed counted-string, or with that build folder
# (CMAKE_PREFIX_PATH names either), under any name it is given.
cmake_minimum_required(VERSION 3.25)

set(exercises ${CMAKE_CURRENT_LIST_DIR})
set(not_built "was the build built before it was installed? A build writes the targets in its "
  "language and the glossary of its lines as it builds: build it, install it again, and make "
  "the handouts with the install's copy.")
if(EXISTS ${exercises}/template/glossary.md.in)
  message(FATAL_ERROR "Make the handouts with the copy of handouts.cmake in a build folder "
    "(build/<preset>/exercises/handouts.cmake) or in an install "
    "(share/counted_string/exercises/handouts.cmake): beside it are the targets in its build's "
    "language, and the glossary of its lines.")
elseif(NOT EXISTS ${exercises}/template/glossary.md)
  message(FATAL_ERROR "${exercises} holds no glossary of the trace lines (template/glossary.md): "
    ${not_built})
endif()
if(NOT OUT)
  set(OUT handouts)
endif()
get_filename_component(OUT ${OUT} ABSOLUTE)
file(REAL_PATH ${exercises} real_exercises)
get_filename_component(real_out ${OUT} REALPATH)
string(FIND "${real_out}/" "${real_exercises}/" inside)
if(inside EQUAL 0)
  message(FATAL_ERROR "Make the handouts outside the exercises' own folder: OUT is ${OUT}.")
endif()

if(EXERCISE)
  set(names ${EXERCISE})
else()
  file(GLOB targets RELATIVE ${exercises} ${exercises}/*/*.t)
  set(names "")
  foreach(target IN LISTS targets)
    get_filename_component(name ${target} NAME_WLE)
    if(target STREQUAL "${name}/${name}.t")
      list(APPEND names ${name})
    endif()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${exercises} holds no exercise's target (<name>/<name>.t): " ${not_built})
  endif()
endif()

foreach(name IN LISTS names)
  set(from ${exercises}/${name})
  if(NOT EXISTS ${from}/${name}.t OR NOT EXISTS ${from}/${name}.cpp OR NOT EXISTS ${from}/README.md)
    message(FATAL_ERROR "No exercise ${name} in ${exercises}: it would be a folder ${name} "
      "holding README.md, ${name}.cpp and ${name}.t.")
  endif()
  set(NAME ${name})
  file(READ ${from}/README.md TASK)
  # The table of the starting program's classes, where the build had
  # counted-string-members, and how to see the student's own: none for a
  # program without a class.
  set(MEMBERS "")
  if(EXISTS ${from}/members.txt)
    file(READ ${from}/members.txt TABLE)
    if(NOT TABLE STREQUAL "")
      file(READ ${exercises}/template/members.md.in MEMBERS)
      string(CONFIGURE "${MEMBERS}" MEMBERS @ONLY)
    endif()
  endif()
  file(READ ${exercises}/template/glossary.md GLOSSARY)
  string(CONFIGURE "${GLOSSARY}" GLOSSARY @ONLY)
  configure_file(${exercises}/template/README.md.in ${OUT}/${name}/README.md @ONLY)
  set(structure "")
  if(EXISTS ${from}/structure.cpp)
    set(structure ${from}/structure.cpp)
  endif()
  file(COPY ${from}/${name}.cpp ${from}/${name}.t ${structure}
    ${exercises}/template/CMakeLists.txt ${exercises}/template/CMakePresets.json
    DESTINATION ${OUT}/${name})
  message(STATUS "Made ${OUT}/${name}")
endforeach()
