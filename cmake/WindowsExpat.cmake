# Expat for the Windows build, which Debian has for MinGW only as source: expat's own sources built into a static
# library that libQuillmark2.dll holds, or else an expat for MinGW that the toolchain's roots hold. Either gives
# the target EXPAT::EXPAT, as FindEXPAT does on Linux.
set(QUILLMARK_EXPAT_SOURCE_DIR "" CACHE PATH
  "Expat's source folder, the one that holds its CMakeLists.txt; scripts/test windows fetches Debian's")

if(QUILLMARK_EXPAT_SOURCE_DIR)
  if(NOT EXISTS ${QUILLMARK_EXPAT_SOURCE_DIR}/lib/expat.h)
    message(FATAL_ERROR "QUILLMARK_EXPAT_SOURCE_DIR is ${QUILLMARK_EXPAT_SOURCE_DIR}, which holds no expat sources")
  endif()
  # The library alone: expat's own build adds no test, program or document, and installs nothing.
  set(EXPAT_SHARED_LIBS OFF)
  foreach(part TOOLS EXAMPLES TESTS DOCS FUZZERS PKGCONFIG)
    set(EXPAT_BUILD_${part} OFF)
  endforeach()
  set(EXPAT_ENABLE_INSTALL OFF)
  # Debian's patches test `XML_DTD == 1`, as its own build defines it, where expat's CMake defines it empty; so
  # expat's configuration leaves it out, and it is defined here as Debian's build does.
  set(EXPAT_DTD OFF)
  add_subdirectory(${QUILLMARK_EXPAT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/expat EXCLUDE_FROM_ALL)
  target_compile_definitions(expat PRIVATE XML_DTD=1)
  # Expat is compiled with its own flags, not with this project's warnings.
  set_property(TARGET expat PROPERTY COMPILE_OPTIONS "")
  add_library(EXPAT::EXPAT ALIAS expat)
  list(APPEND QUILLMARK_LICENSES expat=${QUILLMARK_EXPAT_SOURCE_DIR}/COPYING)
  return()
endif()

find_package(expat CONFIG QUIET)
if(NOT expat_FOUND)
  message(FATAL_ERROR "The Windows build needs expat. Set QUILLMARK_EXPAT_SOURCE_DIR to its source folder, which "
    "scripts/test windows fetches into build/expat, or install an expat built for MinGW with its CMake package "
    "under the toolchain's roots (CMAKE_FIND_ROOT_PATH).")
endif()
add_library(EXPAT::EXPAT ALIAS expat::expat)
# Expat's package does not carry its licence, which Debian's package for the host does.
set(QUILLMARK_EXPAT_LICENSE /usr/share/doc/libexpat1-dev/copyright CACHE FILEPATH "Expat's licence, for a found expat")
list(APPEND QUILLMARK_LICENSES expat=${QUILLMARK_EXPAT_LICENSE})
# An expat DLL ships beside the library's.
get_target_property(expat_type expat::expat TYPE)
if(expat_type STREQUAL SHARED_LIBRARY)
  get_target_property(expat_configurations expat::expat IMPORTED_CONFIGURATIONS)
  list(GET expat_configurations 0 expat_configuration)
  get_target_property(expat_dll expat::expat IMPORTED_LOCATION_${expat_configuration})
  list(APPEND QUILLMARK_RUNTIME_DLLS ${expat_dll})
endif()
