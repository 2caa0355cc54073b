# What the two MinGW-w64 toolchains share; each sets CALC_MINGW_TARGET first. Debian's cross
# compilers of the POSIX thread model (the win32 model has no std::mutex, which GoogleTest needs),
# linked statically so that a program needs no DLL beyond Windows' own. Programs built here run
# through cmake/wine-run, in a Wine prefix inside the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${CALC_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CALC_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${CALC_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CALC_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages built for Windows outside the root, such as GoogleTest, come in by CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -static)
  # The runtime's static libraries bring their debug sections, a megabyte and more.
  set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT -s)
endforeach()

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
