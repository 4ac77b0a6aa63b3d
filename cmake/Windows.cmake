# What a build for Windows needs beyond the compiler: Boost's headers, the runtime DLLs that the libraries load,
# the licences that must go with them, and a way to run the build's programs under Wine.

# Boost is headers only, so the host's serve the target too. The folder holds nothing but a link to them:
# /usr/include itself would put the host's C library in front of the target's.
set(boost_include ${PROJECT_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_include})
file(CREATE_LINK /usr/include/boost ${boost_include}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers INTERFACE ${boost_include})

# Every program and DLL goes to one folder, where Windows looks for a program's DLLs.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The compiler's own runtime and zlib, which the DLLs load; they ship beside them.
set(QUILLMARK_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE ${path})
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  list(APPEND QUILLMARK_RUNTIME_DLLS ${path})
endforeach()
cmake_path(GET ZLIB_INCLUDE_DIR PARENT_PATH zlib_root)
find_file(ZLIB_DLL zlib1.dll HINTS ${zlib_root}/bin ${zlib_root}/lib REQUIRED NO_DEFAULT_PATH)
list(APPEND QUILLMARK_RUNTIME_DLLS ${ZLIB_DLL})

# The licences that ask for their notice in every copy, binary ones too, of the code that the DLLs hold; each
# is installed as licenses/NAME.txt. Expat's is added with expat, in cmake/Expat.cmake. The GCC runtime's file,
# which covers the libssp that each DLL links too, quotes its exception to the GPL-3, and libstdc++ holds
# fast_float, which is under Apache-2.0. MinGW-w64's file covers winpthreads and the C runtime code that each DLL
# links, and CLDR's data went into the table of zone names. The tz database's names, which went into it too, are
# in the public domain. Boost's licence spares object code, and zlib's asks for its notice in copies of the source
# only.
set(QUILLMARK_LICENSES
  gcc-runtime=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  GPL-3=/usr/share/common-licenses/GPL-3
  fast_float=/usr/share/common-licenses/Apache-2.0
  mingw-w64=/usr/share/doc/mingw-w64-x86-64-dev/copyright
  cldr=/usr/share/doc/unicode-cldr-core/copyright)

# CTest and test discovery run each program through this script, in a Wine prefix of the build's own that
# scripts/test makes fresh. Wine finds the runtime DLLs through WINEPATH, as Windows would through PATH.
if(NOT QUILLMARK_BUILD_TESTS)
  return()
endif()
find_program(WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
find_program(SETARCH setarch REQUIRED)
set(wine_path "")
foreach(dll IN LISTS QUILLMARK_RUNTIME_DLLS)
  cmake_path(GET dll PARENT_PATH dir)
  string(REPLACE "/" "\\\\" dir "Z:${dir}")
  list(APPEND wine_path ${dir})
endforeach()
list(REMOVE_DUPLICATES wine_path)
list(JOIN wine_path "\;" QUILLMARK_WINEPATH)
set(QUILLMARK_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
configure_file(cmake/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY FILE_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
