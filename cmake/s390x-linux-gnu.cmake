# Toolchain for IBM Z Linux (s390x): big-endian, and long double is IEEE quad.
set(CALC_TARGET_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CALC_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
