# Toolchain for 64-bit ARM Linux (aarch64): clang's cross target, with Debian's cross C and C++
# libraries (libc6-dev-arm64-cross, libstdc++-12-dev-arm64-cross) and linker
# (binutils-aarch64-linux-gnu), and Debian's arm64 library packages (libmpfr-dev:arm64), which
# multiarch puts in /usr/lib/aarch64-linux-gnu. There long double is IEEE quad, not the x87 format.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# The programs run here under qemu's user-mode emulation. It needs no root of its own: the
# programs' loader and libraries are Debian's arm64 packages (libc6:arm64, libstdc++6:arm64,
# libmpfr6:arm64), where multiarch puts them and where the arm64 loader looks.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
endif()
