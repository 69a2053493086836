# Cross-builds for 64-bit ARM Linux with Debian's GNU cross compiler; the
# programs run under qemu-aarch64 (user-mode emulation).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# qemu takes the ARM loader and libraries from the folder where the cross
# packages install them, which the compiler knows.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=ld-linux-aarch64.so.1
  OUTPUT_VARIABLE loader OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(QEMU_AARCH64 qemu-aarch64)
if(QEMU_AARCH64 AND IS_ABSOLUTE "${loader}")
  get_filename_component(target_root "${loader}/../.." ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L ${target_root})
endif()
