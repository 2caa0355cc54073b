# What every Linux toolchain for another processor shares; the file named after the target's
# triplet (cmake/aarch64-linux-gnu.cmake, ...) sets CALC_TARGET_TRIPLET and the processor and
# includes this one. clang cross-compiles with its --target, against Debian's cross C and C++
# libraries (libc6-dev-<arch>-cross, libstdc++-12-dev-<arch>-cross) and links with the cross
# binutils (binutils-<triplet>); never g++-<triplet>, which would remove g++-multilib. Libraries
# such as MPFR are Debian's packages of that architecture (libmpfr-dev:<arch>), which multiarch
# puts in /usr/lib/<triplet>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${CALC_TARGET_TRIPLET})
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${CALC_TARGET_TRIPLET})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${CALC_TARGET_TRIPLET})
# The binary tools of the same binutils, so that the build needs no LLVM tools beside clang.
foreach(tool ar ranlib strip objcopy objdump nm readelf)
  string(TOUPPER ${tool} variable)
  set(CMAKE_${variable} /usr/bin/${CALC_TARGET_TRIPLET}-${tool} CACHE FILEPATH "")
endforeach()

# Qt for the target is Debian's (qt6-base-dev:<arch>, multiarch); its build tools, moc and rcc, are
# the ones of the machine that builds.
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()

# The programs run here under qemu's user-mode emulation (qemu-<processor>, CALC_QEMU). It needs no
# root of its own where the programs' loader and libraries are Debian's packages of the target's
# architecture (libc6:<arch>, libstdc++6:<arch>, libmpfr6:<arch>), where multiarch puts them and
# where the target's loader looks. A target whose packages cannot be installed beside the
# machine's names a root in CALC_QEMU_ROOT (-L).
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_QEMU})
  if(DEFINED CALC_QEMU_ROOT)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -L ${CALC_QEMU_ROOT})
  endif()
endif()
