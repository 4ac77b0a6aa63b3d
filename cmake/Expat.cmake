# Expat, which both platforms build from Debian's source package, so that they read XML with one expat of one
# version: linked into the library, with its symbols hidden. Debian has expat for MinGW only as source. A build for
# a distribution may take the system's instead, or on Windows an expat for MinGW with its CMake package from the
# toolchain's roots. Either way the target is EXPAT::EXPAT, and QUILLMARK_EXPAT_VERSION says which expat it is.
option(QUILLMARK_SYSTEM_EXPAT "Link the system's expat instead of building Debian's source package" OFF)
set(QUILLMARK_EXPAT_SOURCE_DIR "" CACHE PATH
  "Debian's source package of expat, unpacked: the folder of debian/ and expat/; the scripts fetch it into build/expat")

# expat_definitions(RULES OUT): the definitions of expat's macros that debian/rules adds to the flags of
# libexpat, such as `CFLAGS += -DXML_GE=1`. Configuring fails where it defines one that the build would leave out:
# under a condition, through another variable, or in a recipe.
function(expat_definitions rules out)
  # Debian also builds libexpatw, whose characters are UTF-16, with this one added in its recipe.
  set(wide_library_only XML_UNICODE)
  file(READ ${rules} text)
  # Lines joined where they continue, and split where they end; a semicolon would split them too.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "\\\n" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(definitions "")
  set(conditions 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#")
      continue()
    elseif(line MATCHES "^[ \t]*(ifeq|ifneq|ifdef|ifndef)[ \t(]")
      math(EXPR conditions "${conditions} + 1")
    elseif(line MATCHES "^[ \t]*endif")
      math(EXPR conditions "${conditions} - 1")
    endif()
    string(REGEX MATCHALL "-DXML_[A-Za-z0-9_]+(=[^ \t\"'`)]*)?" found "${line}")
    if(NOT found)
      continue()
    endif()
    if(conditions EQUAL 0
       AND line MATCHES "^(export[ \t]+)?(CFLAGS|CPPFLAGS|DEB_CFLAGS_MAINT_APPEND|DEB_CPPFLAGS_MAINT_APPEND)[ \t]*[+:?]?=")
      list(TRANSFORM found REPLACE "^-D" "")
      list(APPEND definitions ${found})
      continue()
    endif()
    foreach(definition IN LISTS found)
      string(REGEX REPLACE "^-D([A-Za-z0-9_]+).*" "\\1" name ${definition})
      if(NOT name IN_LIST wide_library_only)
        message(FATAL_ERROR "${rules} defines ${name} where this build does not take it, in the line\n${line}\n"
          "Apply it in cmake/Expat.cmake as Debian's build of libexpat does.")
      endif()
    endforeach()
  endforeach()
  set(${out} ${definitions} PARENT_SCOPE)
endfunction()

if(QUILLMARK_SYSTEM_EXPAT AND NOT WIN32)
  find_package(EXPAT REQUIRED)
  set(QUILLMARK_EXPAT_VERSION ${EXPAT_VERSION_STRING})
  set(expat_origin "the system's")
elseif(QUILLMARK_SYSTEM_EXPAT)
  find_package(expat CONFIG REQUIRED)
  add_library(EXPAT::EXPAT ALIAS expat::expat)
  set(QUILLMARK_EXPAT_VERSION ${expat_VERSION})
  set(expat_origin "from the toolchain's roots")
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
else()
  set(expat_package ${QUILLMARK_EXPAT_SOURCE_DIR})
  if(NOT EXISTS ${expat_package}/expat/lib/expat.h OR NOT EXISTS ${expat_package}/debian/rules)
    message(FATAL_ERROR "QUILLMARK_EXPAT_SOURCE_DIR is \"${expat_package}\", which holds no source package of expat. "
      "The scripts fetch Debian's into build/expat/source; or set QUILLMARK_SYSTEM_EXPAT to link the system's.")
  endif()
  # The version is that of the changelog's latest entry, such as `expat (2.5.0-1+deb12u6) bookworm-security`.
  file(STRINGS ${expat_package}/debian/changelog expat_release LIMIT_COUNT 1 REGEX "^expat \\([^)]+\\)")
  if(NOT expat_release)
    message(FATAL_ERROR "${expat_package}/debian/changelog does not say which version of expat it holds")
  endif()
  string(REGEX REPLACE "^expat \\(([^)]+)\\).*" "\\1" QUILLMARK_EXPAT_VERSION "${expat_release}")
  set(expat_origin "built from Debian's source package in ${expat_package}")
  # Debian's build defines XML_DTD as 1 by default, and its patches test `XML_DTD == 1`.
  expat_definitions(${expat_package}/debian/rules expat_definitions)
  list(PREPEND expat_definitions XML_DTD=1)
  # Expat's CMake would define some of them in its configuration header, XML_DTD for one as empty. Its setting of
  # each is turned off, so that each is defined once, as Debian's build defines it.
  foreach(definition IN LISTS expat_definitions)
    string(REGEX REPLACE "^XML_([A-Za-z0-9_]+).*" "EXPAT_\\1" expat_setting ${definition})
    set(${expat_setting} OFF)
  endforeach()
  # The library alone: expat's own build adds no test, program or document, and installs nothing.
  set(EXPAT_SHARED_LIBS OFF)
  foreach(part TOOLS EXAMPLES TESTS DOCS FUZZERS PKGCONFIG)
    set(EXPAT_BUILD_${part} OFF)
  endforeach()
  set(EXPAT_ENABLE_INSTALL OFF)
  add_subdirectory(${expat_package}/expat ${PROJECT_BINARY_DIR}/expat EXCLUDE_FROM_ALL)
  target_compile_definitions(expat PRIVATE ${expat_definitions})
  # Expat is compiled with its own flags and the hardening, not with this project's warnings or sanitizers.
  set_property(TARGET expat PROPERTY COMPILE_OPTIONS ${QUILLMARK_HARDENING_OPTIONS})
  add_library(EXPAT::EXPAT ALIAS expat)
  list(APPEND QUILLMARK_LICENSES expat=${expat_package}/expat/COPYING)
endif()

# Said once for each build folder, and again when it changes.
set(expat_told "Expat ${QUILLMARK_EXPAT_VERSION}, ${expat_origin}")
if(NOT expat_told STREQUAL "${QUILLMARK_EXPAT_TOLD}")
  message(NOTICE ${expat_told})
  set(QUILLMARK_EXPAT_TOLD ${expat_told} CACHE INTERNAL "What configuring last said of expat")
endif()
