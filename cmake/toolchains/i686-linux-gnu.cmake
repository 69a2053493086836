# Cross-builds for 32-bit x86 Linux with Debian's GNU cross compiler; the
# programs run natively on an x86-64 kernel.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

# The cross packages install the i386 loader and libraries where the system's
# loader does not look, so the tests start each program through that loader,
# told where the libraries are. The programs themselves name nothing of this
# machine.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=ld-linux.so.2
  OUTPUT_VARIABLE loader OUTPUT_STRIP_TRAILING_WHITESPACE)
if(IS_ABSOLUTE "${loader}")
  get_filename_component(loader "${loader}" ABSOLUTE)
  get_filename_component(target_libraries "${loader}" DIRECTORY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${loader} --library-path ${target_libraries})
endif()
