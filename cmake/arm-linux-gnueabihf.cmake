# Toolchain for 32-bit ARM Linux with hardware floating point (armhf, as on 32-bit Raspberry Pi OS):
# a 32-bit target whose long double is the same as double.
set(CALC_TARGET_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CALC_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
