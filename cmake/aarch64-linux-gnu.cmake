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
# The binary tools of the same binutils, so that the build needs no LLVM tools beside clang.
foreach(tool ar ranlib strip objcopy objdump nm readelf)
  string(TOUPPER ${tool} variable)
  set(CMAKE_${variable} /usr/bin/aarch64-linux-gnu-${tool} CACHE FILEPATH "")
endforeach()

# Qt for arm64 is Debian's (qt6-base-dev:arm64, multiarch); its build tools, moc and rcc, are the
# ones of the machine that builds.
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()

# The programs run here under qemu's user-mode emulation. It needs no root of its own: the
# programs' loader and libraries are Debian's arm64 packages (libc6:arm64, libstdc++6:arm64,
# libmpfr6:arm64), where multiarch puts them and where the arm64 loader looks.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
endif()
