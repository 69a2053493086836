# Reads the trace lines' words from string/src/trace_texts.hpp, the one table
# of them, for the build's own use: the English build's transcripts and the
# glossary are made from it.
#
#   counted_string_english_form(<file> <variable> [AS <path>] [ALL_ENGLISH])
#     Sets <variable> to the form of <file> in this build's language: in a
#     build with English lines, its English rendering (render_english.cmake),
#     made at build time, as <path> or in english/ of the current build
#     folder; else the file itself. ALL_ENGLISH: a Chinese character left in
#     it fails the build. Each form is noted, with its source, in the global
#     property COUNTED_STRING_ENGLISH_FORMS ("<source>\t<form>\n").
#   counted_string_trace_words(<header>)
#     Sets COUNTED_STRING_WORDS, the names of the words (kTextConstructor,
#     ..., kFrom), and for each name COUNTED_STRING_UTF8_<name> and
#     COUNTED_STRING_ENGLISH_<name>: its text in the UTF-8 set and in the
#     English one, without a line end. Its string literals are read as the
#     compiler reads them, \xHH and \n escapes included, comments left out.
include_guard(GLOBAL)

function(counted_string_trace_words header)
  file(READ ${header} text)
  set(names "")
  foreach(set IN ITEMS utf8 english)
    string(REGEX MATCH "\nnamespace ${set} {\n(.*)\n}  // namespace ${set}\n" block "${text}")
    set(block "${CMAKE_MATCH_1}")
    # Each entry: inline constexpr std::string_view kName = "..." ... ;
    string(REGEX MATCHALL "inline constexpr std::string_view k[A-Za-z]+ =[^;]*" entries "${block}")
    foreach(entry IN LISTS entries)
      string(REGEX MATCH "k[A-Za-z]+" name "${entry}")
      string(REGEX REPLACE "//[^\n]*" "" entry "${entry}")
      string(REGEX MATCHALL "\"[^\"]*\"" literals "${entry}")
      set(value "")
      foreach(literal IN LISTS literals)
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" literal "${literal}")
        string(APPEND value "${literal}")
      endforeach()
      # \xHH as its byte; the line end and a " #" before a number go.
      while(value MATCHES "\\\\x([0-9A-Fa-f][0-9A-Fa-f])")
        math(EXPR byte "0x${CMAKE_MATCH_1}")
        string(ASCII ${byte} character)
        string(REPLACE "\\x${CMAKE_MATCH_1}" "${character}" value "${value}")
      endwhile()
      string(REGEX REPLACE "\\\\n$" "" value "${value}")
      if(name STREQUAL "kFrom")
        string(REGEX REPLACE "^ (.*) #$" "\\1" value "${value}")
      endif()
      string(TOUPPER ${set} upper)
      set(COUNTED_STRING_${upper}_${name} "${value}" PARENT_SCOPE)
      list(APPEND names ${name})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(COUNTED_STRING_WORDS ${names} PARENT_SCOPE)
endfunction()

function(counted_string_english_form file variable)
  cmake_parse_arguments(PARSE_ARGV 2 form "ALL_ENGLISH" "AS" "")
  get_filename_component(file ${file} ABSOLUTE)
  if(NOT COUNTED_STRING_TRACE_LANGUAGE STREQUAL "English")
    set(${variable} ${file} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(name ${file} NAME)
  set(english ${CMAKE_CURRENT_BINARY_DIR}/english/${name})
  if(form_AS)
    set(english ${form_AS})
  endif()
  file(REAL_PATH ${file} source)
  get_property(made GLOBAL PROPERTY COUNTED_STRING_ENGLISH_FORMS)
  if(NOT "${source}\t${english}\n" IN_LIST made)
    set(words ${PROJECT_SOURCE_DIR}/string/src/trace_texts.hpp)
    set(modules ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_custom_command(OUTPUT ${english}
      COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${english} -DWORDS=${words}
        -DALL_ENGLISH=${form_ALL_ENGLISH} -P ${modules}/render_english.cmake
      DEPENDS ${file} ${words} ${modules}/render_english.cmake
        ${modules}/CountedStringTraceWords.cmake
      COMMENT "Rendering ${name} in English" VERBATIM)
    string(MD5 id ${english})
    string(SUBSTRING ${id} 0 12 id)
    add_custom_target(counted_string_english_${id} ALL DEPENDS ${english})
    set_property(GLOBAL APPEND PROPERTY COUNTED_STRING_ENGLISH_FORMS "${source}\t${english}\n")
  endif()
  set(${variable} ${english} PARENT_SCOPE)
endfunction()
