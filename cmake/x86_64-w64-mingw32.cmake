# Toolchain for 64-bit Windows (x64) with MinGW-w64: Debian's g++-mingw-w64-x86-64-posix. Its
# long double is still the x87 80-bit format.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CALC_MINGW_TARGET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
