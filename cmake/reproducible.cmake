# CALC_REPRODUCIBLE: programs that are the same bytes from any folder at any time, for the release
# packages. No path of the checkout or of the build folder stays in them, neither of the sources
# nor of what the build generates (moc's and rcc's sources, the layout table): the compiler names
# them relative to the checkout. Windows programs carry no link time in their PE header. The
# packages' dates come from SOURCE_DATE_EPOCH, which rcc, CPack and packaging/ read themselves.
option(CALC_REPRODUCIBLE "Build programs that do not depend on the build's folder or time" OFF)
if(NOT CALC_REPRODUCIBLE)
  return()
endif()

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)
# A build folder inside the checkout is covered by the checkout's map; one elsewhere gets its own,
# which cannot overlap it.
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" build_in_checkout)
if(NOT build_in_checkout)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
endif()
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
