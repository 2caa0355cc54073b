# Finds MPFR (Debian's libmpfr-dev) and the GMP library it stands on, for the machine being built
# for: MPFR::MPFR, and MPFR_FOUND only where a program using it links.
find_path(MPFR_INCLUDE_DIR mpfr.h)
# GMP's header is of the architecture's own (/usr/include/<triplet>), where a cross compiler
# looking at another root does not look by itself.
find_path(MPFR_GMP_INCLUDE_DIR gmp.h)
find_library(MPFR_LIBRARY mpfr)
find_library(MPFR_GMP_LIBRARY gmp)

if(MPFR_INCLUDE_DIR AND MPFR_GMP_INCLUDE_DIR AND MPFR_LIBRARY AND MPFR_GMP_LIBRARY)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_INCLUDES ${MPFR_INCLUDE_DIR} ${MPFR_GMP_INCLUDE_DIR})
  set(CMAKE_REQUIRED_LIBRARIES ${MPFR_LIBRARY} ${MPFR_GMP_LIBRARY})
  check_cxx_source_compiles("#include <mpfr.h>
int main() { mpfr_t x; mpfr_init2(x, 64); mpfr_clear(x); }" MPFR_LINKS)
  unset(CMAKE_REQUIRED_INCLUDES)
  unset(CMAKE_REQUIRED_LIBRARIES)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR REQUIRED_VARS MPFR_LIBRARY MPFR_GMP_LIBRARY MPFR_INCLUDE_DIR
                                  MPFR_GMP_INCLUDE_DIR MPFR_LINKS)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES IMPORTED_LOCATION ${MPFR_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR};${MPFR_GMP_INCLUDE_DIR}"
                        INTERFACE_LINK_LIBRARIES ${MPFR_GMP_LIBRARY})
endif()
