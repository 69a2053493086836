# Steps shared by the check scripts that build, install and run programs.

# `--config <CONFIG>` where the script was given a configuration, else nothing.
set(check_config_option "")
if(CONFIG)
  set(check_config_option --config ${CONFIG})
endif()

# Runs one step of a check and gives its standard output in `out`; any exit
# status but 0 fails the check with all that the step wrote.
function(check_step out step)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${step} failed with '${status}':\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Runs `program`, which must exit with 0, write nothing on standard error and
# write the file `expected` byte for byte on standard output (kept in
# <program>.out).
function(check_program_output program expected)
  execute_process(COMMAND ${program} OUTPUT_FILE ${program}.out ERROR_VARIABLE stderr
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT stderr STREQUAL "")
    message(FATAL_ERROR "${program} exited with '${status}', not 0; standard error:\n${stderr}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${program}.out
    RESULT_VARIABLE differs)
  if(differs)
    file(READ ${program}.out got)
    message(FATAL_ERROR "${program}'s output differs from ${expected}:\n${got}")
  endif()
endfunction()
