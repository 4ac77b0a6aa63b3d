# These settings hold for this project's directories only, so they never reach a project that embeds it.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor)
# Records and test cases are written with only the fields that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and the figures must be the same on every processor.
add_compile_options(-ffp-contract=off)

if(QUILLMARK_WERROR)
  add_compile_options(-Werror)
endif()

if(QUILLMARK_SANITIZE)
  add_compile_options(-fsanitize=${QUILLMARK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUILLMARK_SANITIZE})
endif()

if(QUILLMARK_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The hardening of Debian's packages, as dpkg-buildflags gives it on Debian 12 with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all; GCC makes position-independent programs by itself there. Fortified
# calls need the optimizer. A sanitizer checks memory itself, and fortified calls would hide theirs from it.
include(CMakeDependentOption)
cmake_dependent_option(QUILLMARK_HARDENING "Build with the hardening flags of Debian's packages" ON
  "NOT QUILLMARK_SANITIZE;NOT QUILLMARK_BUILD_FUZZERS" OFF)
set(QUILLMARK_HARDENING_OPTIONS "")
if(QUILLMARK_HARDENING)
  set(QUILLMARK_HARDENING_OPTIONS -fstack-protector-strong -Wformat -Werror=format-security
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
  add_compile_options(${QUILLMARK_HARDENING_OPTIONS})
  if(WIN32)
    # MinGW-w64's C runtime has neither the protector's __stack_chk_fail nor the __memcpy_chk and the like that
    # its headers make of fortified calls: GCC's libssp has them. Its driver, given the protector when linking,
    # adds -lssp, which finds the import library first, and the DLLs would load libssp-0.dll, one DLL more to
    # ship; GCC has no -static-libssp. So each program and DLL links the archive, at the end of its link line,
    # after the static libraries that need it, and no interface carries it. All of them are linked as C++:
    # expat, of C, is a static library.
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l:libssp.a")
  else()
    # Relocations all made at load, then read-only. These are ELF's: the linker for Windows has no -z, and a
    # DLL's imports are all bound at load.
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  endif()
endif()

# Makes `target` a versioned shared library that exports only what `version_script` lists. It is never
# unmapped, because one of its threads may still be finishing when the host calls dlclose. A DLL exports
# what its headers mark instead, and its load hooks keep it mapped.
function(quillmark_shared_library target version_script)
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  if(NOT WIN32)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN" LINK_DEPENDS ${version_script})
    target_link_options(${target} PRIVATE "LINKER:--version-script=${version_script}" "LINKER:-z,nodelete")
  endif()
  target_compile_features(${target} INTERFACE cxx_std_17)
  add_library(Quillmark2::${target} ALIAS ${target})
endfunction()
