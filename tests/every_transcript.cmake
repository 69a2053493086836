# Fails unless every transcript of the source tree is in NOTED, the list of the
# transcripts that this build runs or says at configure time that it skips,
# every lesson has its transcript, and every exercise its files, its build
# the same as every other exercise's, and its starting program checked too
# (noted as <transcript>#start):
#
#   cmake -DSOURCE_DIR=<folder> -DNOTED=<file> -P every_transcript.cmake
#
# Run it from SOURCE_DIR: the patterns are relative to it, so that a path
# that holds a pattern's own characters ([, *) cannot match nothing. Build
# folders inside the source tree, which hold copies, are left out.
cmake_minimum_required(VERSION 3.21...3.25)

file(STRINGS ${NOTED} noted)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} *.t)
if(NOT found)
  message(FATAL_ERROR "found no transcript from ${CMAKE_CURRENT_SOURCE_DIR}: run this from the source folder")
endif()

# Whether `file`, a path under SOURCE_DIR, lies in a build folder or in git's.
function(in_build_folder out file)
  set(${out} FALSE PARENT_SCOPE)
  get_filename_component(folder ${file} DIRECTORY)
  while(folder)
    if(EXISTS ${SOURCE_DIR}/${folder}/CMakeCache.txt OR folder MATCHES "(^|/)\\.git$")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endfunction()

set(missing "")
foreach(file IN LISTS found)
  in_build_folder(built ${file})
  if(NOT built AND NOT "${SOURCE_DIR}/${file}" IN_LIST noted)
    string(APPEND missing "\n  ${file}")
  endif()
endforeach()

file(GLOB lessons RELATIVE ${SOURCE_DIR} lessons/*.cpp)
foreach(lesson IN LISTS lessons)
  string(REGEX REPLACE "\\.cpp$" ".t" transcript ${lesson})
  if(NOT EXISTS ${SOURCE_DIR}/${transcript})
    string(APPEND missing "\n  ${transcript}, the transcript of ${lesson}")
  endif()
endforeach()

# Each exercise's folder holds its task, its build, its starting program and
# target transcript, named after it, and solutions/ its model solution. Its
# build is every other exercise's, so that a student's check of one
# (package.exercise) vouches for all.
file(GLOB exercises LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/exercises exercises/*)
set(build "")
foreach(exercise IN LISTS exercises)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/exercises/${exercise} OR exercise STREQUAL "solutions")
    continue()
  endif()
  foreach(file IN ITEMS ${exercise}/README.md ${exercise}/CMakeLists.txt
                        ${exercise}/CMakePresets.json ${exercise}/${exercise}.cpp
                        ${exercise}/${exercise}.t solutions/${exercise}.cpp)
    if(NOT EXISTS ${SOURCE_DIR}/exercises/${file})
      string(APPEND missing "\n  exercises/${file}, of the exercise ${exercise}")
    endif()
  endforeach()
  set(transcript ${SOURCE_DIR}/exercises/${exercise}/${exercise}.t)
  if(EXISTS ${transcript} AND NOT "${transcript}#start" IN_LIST noted)
    string(APPEND missing "\n  exercises/${exercise}/${exercise}.t, with the starting program")
  endif()
  foreach(file IN ITEMS CMakeLists.txt CMakePresets.json)
    if(EXISTS ${SOURCE_DIR}/exercises/${exercise}/${file})
      file(READ ${SOURCE_DIR}/exercises/${exercise}/${file} content)
      if(NOT DEFINED build_${file})
        set(build_${file} "${content}")
        set(first ${exercise})
      elseif(NOT content STREQUAL build_${file})
        string(APPEND missing "\n  exercises/${exercise}/${file}, not the same as ${first}'s")
      endif()
    endif()
  endforeach()
endforeach()

if(missing)
  message(FATAL_ERROR "This build neither runs these transcripts nor says at configure time "
    "why it leaves them out (counted_string_add_transcripts or counted_string_skip_transcripts "
    "in the folder's CMakeLists.txt):${missing}")
endif()
message(STATUS "Every transcript is run or skipped with a reason")
