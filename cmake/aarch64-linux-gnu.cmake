# Toolchain for 64-bit ARM Linux (arm64): long double is IEEE quad there, not the x87 format.
set(CALC_TARGET_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CALC_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
