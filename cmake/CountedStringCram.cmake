# Finds cram, which runs the transcript tests, and the Python it runs on, for
# the project's own tests and for an exercise's check alike.
#
#   counted_string_find_cram(<variable>)
#     Sets COUNTED_STRING_PYTHON to the interpreter that cram's own script
#     names, which cmake/transcript.py runs on; sets <variable> to why the
#     transcripts cannot run here, or to "" where they can.
include_guard(GLOBAL)

function(counted_string_find_cram why)
  find_program(COUNTED_STRING_CRAM NAMES cram3 cram)
  find_program(COUNTED_STRING_BASH bash)
  set(python "")
  if(NOT COUNTED_STRING_CRAM OR NOT COUNTED_STRING_BASH)
    set(reason "cram and bash run them (Debian: python3-cram)")
  else()
    file(STRINGS ${COUNTED_STRING_CRAM} shebang LIMIT_COUNT 1 REGEX "^#!")
    string(REGEX REPLACE "^#! *" "" shebang "${shebang}")
    separate_arguments(python UNIX_COMMAND "${shebang}")
    if(python MATCHES "^[^;]*/env;")
      list(REMOVE_AT python 0)
    endif()
    set(failed 1)
    if(python)
      execute_process(COMMAND ${python} -c "import cram" RESULT_VARIABLE failed
        OUTPUT_QUIET ERROR_QUIET)
    endif()
    set(reason "")
    if(failed)
      set(reason "the Python that ${COUNTED_STRING_CRAM} names ('${shebang}') cannot import cram")
    endif()
  endif()
  set(COUNTED_STRING_PYTHON ${python} PARENT_SCOPE)
  set(${why} "${reason}" PARENT_SCOPE)
endfunction()
