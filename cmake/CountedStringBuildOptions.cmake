# Checks the options and provides counted_string_build_options(), which gives
# one of the project's own targets its language level, warnings and
# instrumentation. Nothing here touches targets of a project that includes us.

if(NOT COUNTED_STRING_TRACE_ENCODING MATCHES "^(GBK|UTF-8)$")
  message(FATAL_ERROR
    "COUNTED_STRING_TRACE_ENCODING is '${COUNTED_STRING_TRACE_ENCODING}'; "
    "it must be GBK or UTF-8.")
endif()
if(NOT COUNTED_STRING_TRACE_LANGUAGE MATCHES "^(Chinese|English)$")
  message(FATAL_ERROR
    "COUNTED_STRING_TRACE_LANGUAGE is '${COUNTED_STRING_TRACE_LANGUAGE}'; "
    "it must be Chinese or English.")
endif()
# The encoding of the lines as the library writes them, a name iconv knows:
# English lines are plain ASCII.
if(COUNTED_STRING_TRACE_LANGUAGE STREQUAL "English")
  set(COUNTED_STRING_OUTPUT_ENCODING ASCII)
else()
  set(COUNTED_STRING_OUTPUT_ENCODING ${COUNTED_STRING_TRACE_ENCODING})
endif()

# Source lines (string/src/source_lines.cpp) need libbacktrace, which GCC
# ships: its library beside GCC's own, its header in GCC's include folder.
# COUNTED_STRING_BACKTRACE is the library where it was found; where it was
# not, COUNTED_STRING_WITHOUT_LINES says why to the library, which says it
# to a program that asks for source lines: 1, the option is off; 2, the
# compiler has no libbacktrace; 3, the platform is none that they work on.
set(COUNTED_STRING_BACKTRACE "")
set(COUNTED_STRING_WITHOUT_LINES 0)
if(COUNTED_STRING_SOURCE_LINES AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$"
   AND NOT WIN32 AND NOT APPLE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
    OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  get_filename_component(include ${library} DIRECTORY)
  set(COUNTED_STRING_BACKTRACE_INCLUDE ${include}/include)
  if(IS_ABSOLUTE "${library}" AND EXISTS ${library}
     AND EXISTS ${COUNTED_STRING_BACKTRACE_INCLUDE}/backtrace.h)
    file(REAL_PATH ${library} COUNTED_STRING_BACKTRACE)
  else()
    message(STATUS "No source lines: ${CMAKE_CXX_COMPILER} has no libbacktrace")
    set(COUNTED_STRING_WITHOUT_LINES 2)
  endif()
elseif(COUNTED_STRING_SOURCE_LINES)
  message(STATUS "No source lines: they need libbacktrace with GCC or clang on Linux")
  set(COUNTED_STRING_WITHOUT_LINES 3)
else()
  message(STATUS "No source lines: COUNTED_STRING_SOURCE_LINES is off")
  set(COUNTED_STRING_WITHOUT_LINES 1)
endif()

set(_counted_string_gnu_like "$<CXX_COMPILER_ID:GNU,Clang,AppleClang>")

if(COUNTED_STRING_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "COUNTED_STRING_BUILD_FUZZERS needs clang (libFuzzer); "
    "the compiler is ${CMAKE_CXX_COMPILER_ID}.")
endif()
# MinGW-w64 programs linked with -static (as cmake/toolchains/mingw-w64-x86_64.cmake
# links them) hold the C++ runtime themselves, while a DLL would bring a runtime
# of its own: the library's trace lines would then go to a std::cout that the
# program never sees.
if(MINGW AND BUILD_SHARED_LIBS
   AND CMAKE_EXE_LINKER_FLAGS MATCHES "(^| )-static(-libstdc\\+\\+)?( |$)")
  message(FATAL_ERROR "The MinGW build is static: its programs link the C++ runtime "
    "into themselves (-static in CMAKE_EXE_LINKER_FLAGS), so with BUILD_SHARED_LIBS=ON "
    "the programs and the DLL would each hold their own std::cout. "
    "Configure with -DBUILD_SHARED_LIBS=OFF.")
endif()
if((COUNTED_STRING_SANITIZE OR COUNTED_STRING_BUILD_FUZZERS) AND MSVC)
  message(FATAL_ERROR "The sanitizer and fuzzer builds need GCC or clang.")
endif()
# A library built with sanitizers needs their runtime in every program that
# links it, which a consumer's build does not give, so such a build installs
# nothing.
if(COUNTED_STRING_INSTALL AND (COUNTED_STRING_SANITIZE OR COUNTED_STRING_BUILD_FUZZERS))
  message(STATUS "Installing nothing: a library built with sanitizers needs their "
    "runtime in every program that links it")
  set(COUNTED_STRING_INSTALL OFF)
endif()

function(counted_string_build_options target)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_features(${target} PUBLIC cxx_std_17)

  if(COUNTED_STRING_WARNINGS)
    target_compile_options(${target} PRIVATE
      $<${_counted_string_gnu_like}:-Wall -Wextra -Wpedantic -Wconversion
        -Wsign-conversion -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Wcast-align
        -Wnull-dereference>
      $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
    if(COUNTED_STRING_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE
        $<${_counted_string_gnu_like}:-Werror> $<$<CXX_COMPILER_ID:MSVC>:/WX>)
    endif()
  endif()

  # Debug information that valgrind (3.19), which the tests run, reads:
  # clang 14 writes DWARF 5 by default, in forms that it does not. A copy
  # included in another project takes that project's flags alone.
  if(PROJECT_IS_TOP_LEVEL)
    target_compile_options(${target} PRIVATE
      $<$<CXX_COMPILER_ID:Clang>:-fdebug-default-version=4>)
  endif()

  # clang also checks implicit integer truncation, where 16-bit lengths and
  # indexes would go wrong quietly.
  set(sanitizers "")
  if(COUNTED_STRING_SANITIZE OR COUNTED_STRING_BUILD_FUZZERS)
    set(sanitizers address,undefined$<$<CXX_COMPILER_ID:Clang>:,implicit-integer-truncation>)
  endif()
  if(COUNTED_STRING_BUILD_FUZZERS)
    # Coverage for libFuzzer in every object; only the fuzzer links its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(sanitizers)
    target_compile_options(${target} PRIVATE -fsanitize=${sanitizers}
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${sanitizers})
  endif()
endfunction()

# The many small programs of the lessons and the exercises share one
# precompiled header of the standard headers they use, built by g++ where
# only g++ looks for it. For `-include standard_headers.hpp`, g++ looks in
# each folder of the include path for standard_headers.hpp.gch, before the
# header itself, and takes any precompiled header in a folder of that name;
# clang's tools, which could not read it, look only beside the file named,
# and read the header. So the programs build faster, and clang-tidy reads
# their compile commands as they are. The Release builds compile each program
# with nothing but its own includes, so that one that leaves out an include
# it needs still fails there. clang's own precompiled header, which its
# tools read, serves a Debug build with clang.
function(counted_string_share_standard_headers first)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${first} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/standard_headers.hpp)
    foreach(target IN LISTS ARGN)
      target_precompile_headers(${target} REUSE_FROM ${first})
    endforeach()
    return()
  elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_VERSION VERSION_LESS 3.24)
    return()
  endif()
  set(pch counted_string_standard_headers)
  if(NOT TARGET ${pch})
    # The header, compiled as an object of a folder named for g++ to find.
    set(source ${PROJECT_BINARY_DIR}/pch/standard_headers.hpp.gch/precompiled.hpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/standard_headers.hpp ${source} COPYONLY)
    add_library(${pch} OBJECT ${source})
    set_source_files_properties(${source} PROPERTIES LANGUAGE CXX COMPILE_OPTIONS "-xc++-header")
    counted_string_build_options(${pch})
    set_target_properties(${pch} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_link_libraries(${pch} PRIVATE counted_string::counted_string)
  endif()
  set(folder "$<PATH:GET_PARENT_PATH,$<PATH:GET_PARENT_PATH,$<TARGET_OBJECTS:${pch}>>>")
  # The programs are compiled once it is there: without it they build too,
  # only slower.
  if(NOT TARGET ${pch}_built)
    add_custom_target(${pch}_built DEPENDS $<TARGET_OBJECTS:${pch}>)
  endif()
  foreach(target IN ITEMS ${first} ${ARGN})
    add_dependencies(${target} ${pch}_built)
    target_include_directories(${target} BEFORE PRIVATE ${folder} ${PROJECT_SOURCE_DIR}/cmake)
    target_compile_options(${target} PRIVATE "SHELL:-include standard_headers.hpp")
  endforeach()
endfunction()

# A lesson's or an exercise's program bears its name, and the transcripts
# find it on their PATH before their tools: so the name is a word of
# letters, digits and underscores, and, in a build with tests, no tool's.
function(counted_string_check_program_name name what)
  if(NOT name MATCHES "^[A-Za-z0-9_]+$" OR name IN_LIST COUNTED_STRING_TRANSCRIPT_TOOL_NAMES)
    message(FATAL_ERROR "${what} '${name}' needs another name: its program bears it, so it is "
      "a word of letters, digits and underscores, and not the name of a tool that the "
      "transcripts use (${COUNTED_STRING_TRANSCRIPT_TOOL_NAMES}).")
  endif()
endfunction()
