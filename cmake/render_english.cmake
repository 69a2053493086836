# Renders a transcript, or any text, from the UTF-8 build's trace words into
# the English build's, as string/src/trace_texts.hpp (WORDS) spells both:
#
#   cmake -DIN=<file> -DOUT=<file> -DWORDS=<trace_texts.hpp> [-DALL_ENGLISH=ON]
#         -P render_english.cmake
#
# Every line is rendered, prose and commands too, the longest words first; in
# a (re) line, the words' regular-expression forms as well. The output of a
# command that ends in `sort | uniq -c` (or `sort FILE | uniq -c`) comes out sorted as that command
# sorts English lines. With ALL_ENGLISH, a Chinese character left in the
# output (a word that no line of the table holds) fails it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CountedStringTraceWords.cmake)
counted_string_trace_words(${WORDS})

# The words, longest first, so that no shorter word is found inside a longer.
set(keyed "")
foreach(name IN LISTS COUNTED_STRING_WORDS)
  string(LENGTH "${COUNTED_STRING_UTF8_${name}}" length)
  math(EXPR key "1000 - ${length}")
  list(APPEND keyed "${key}:${name}")
endforeach()
list(SORT keyed)
list(TRANSFORM keyed REPLACE "^[0-9]+:" "")

# A word's form in a regular expression: its marks escaped.
function(regex_form out text)
  string(REGEX REPLACE "([][.*+?()|^$\\\\])" "\\\\\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${IN} text)
# CMake's lists split at ;, but not after \ or inside [ ], so these three go
# out of the way while the text is a list of lines.
string(ASCII 26 semicolon)
string(ASCII 28 open)
string(ASCII 29 close)
string(ASCII 30 backslash)
string(ASCII 31 separator)  # between a counted line's words and the line
macro(hide var)
  string(REPLACE "\\" "${backslash}" ${var} "${${var}}")
  string(REPLACE "[" "${open}" ${var} "${${var}}")
  string(REPLACE "]" "${close}" ${var} "${${var}}")
endmacro()
string(REPLACE ";" "${semicolon}" text "${text}")
hide(text)

string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
# Appends the lines of a `sort | uniq -c` output to `out`, sorted by their
# words as sort orders them.
macro(sorted_counts)
  list(SORT counts)
  list(TRANSFORM counts REPLACE "^[^${separator}]*${separator}" "")
  list(JOIN counts "\n" counts)
  string(APPEND out "${counts}\n")
  set(counts "")
endmacro()

set(out "")
set(counts "")  # the lines of a `sort | uniq -c` output, keyed by their words
set(in_counts FALSE)
foreach(line IN LISTS lines)
  set(rendered "${line}")
  foreach(name IN LISTS keyed)
    set(chinese "${COUNTED_STRING_UTF8_${name}}")
    set(english "${COUNTED_STRING_ENGLISH_${name}}")
    if(rendered MATCHES " \\(re\\)$")
      regex_form(chinese_re "${chinese}")
      regex_form(english_re "${english}")
      hide(chinese_re)
      hide(english_re)
      string(REPLACE "${chinese_re}" "${english_re}" rendered "${rendered}")
    endif()
    hide(chinese)
    hide(english)
    string(REPLACE "${chinese}" "${english}" rendered "${rendered}")
  endforeach()
  # A command's output is indented by two spaces; a command or prose ends it.
  if(in_counts AND rendered MATCHES "^  " AND NOT rendered MATCHES "^  (\\$|>) ")
    string(REGEX REPLACE "^ +[0-9]+ " "" words "${rendered}")
    list(APPEND counts "${words}${separator}${rendered}")
    continue()
  endif()
  if(in_counts)
    sorted_counts()
  endif()
  set(in_counts FALSE)
  if(rendered MATCHES "^  (\\$|>) .*sort[^|]*[|] uniq -c$")
    set(in_counts TRUE)
  endif()
  string(APPEND out "${rendered}\n")
endforeach()
if(in_counts)
  sorted_counts()
endif()

set(text "${out}")
string(REPLACE "${semicolon}" ";" text "${text}")
string(REPLACE "${open}" "[" text "${text}")
string(REPLACE "${close}" "]" text "${text}")
string(REPLACE "${backslash}" "\\" text "${text}")
if(ALL_ENGLISH)
  foreach(byte RANGE 228 233)  # the first byte of each CJK ideograph in UTF-8
    string(ASCII ${byte} lead)
    string(FIND "${text}" "${lead}" at)
    if(NOT at EQUAL -1)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" ends "${before}")
      list(LENGTH ends line)
      math(EXPR line "${line} + 1")
      message(FATAL_ERROR "${IN}:${line}: a Chinese character is left in its English "
        "rendering: write it as a word of the trace lines, or in English")
    endif()
  endforeach()
endif()
file(WRITE ${OUT} "${text}")
