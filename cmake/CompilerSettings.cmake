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
