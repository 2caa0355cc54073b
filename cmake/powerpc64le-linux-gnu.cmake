# Toolchain for 64-bit little-endian POWER Linux (ppc64el): long double is IBM's double-double
# there, two doubles whose precision changes with the value and whose range is double's.
set(CALC_TARGET_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CALC_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
