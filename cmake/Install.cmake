# The two shared libraries, their headers, the CMake package and the pkg-config file. Every path in them is
# relative, so the installed tree may be moved.
include(CMakePackageConfigHelpers)

install(TARGETS Quillmark2 wiremsg EXPORT Quillmark2Targets)
install(DIRECTORY include/quillmark platform/wiremsg
  TYPE INCLUDE
  FILES_MATCHING PATTERN "*.h" PATTERN detail EXCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quillmark2)
install(EXPORT Quillmark2Targets NAMESPACE Quillmark2:: FILE Quillmark2Targets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(Quillmark2ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/Quillmark2Config.cmake ${PROJECT_BINARY_DIR}/Quillmark2ConfigVersion.cmake
  DESTINATION ${package_dir})

file(RELATIVE_PATH includedir_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/quillmark2.pc.in quillmark2.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quillmark2.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# On Windows the DLLs travel with the runtime DLLs that they load, and `cpack -G ZIP` installs the tree and
# packs it for a Windows developer to unpack.
if(WIN32)
  install(FILES ${QUILLMARK_RUNTIME_DLLS} TYPE BIN)
  # The runtime DLLs come with their debug sections, most of their size. They are stripped with the libraries,
  # by cpack and by `cmake --install --strip`, while the build tree keeps its symbols for the debugger.
  foreach(dll IN LISTS QUILLMARK_RUNTIME_DLLS)
    cmake_path(GET dll FILENAME name)
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}")
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  endforeach()
  foreach(license IN LISTS QUILLMARK_LICENSES)
    string(REGEX MATCH "^([^=]+)=(.+)$" license ${license})
    install(FILES ${CMAKE_MATCH_2} DESTINATION licenses RENAME ${CMAKE_MATCH_1}.txt)
  endforeach()
  # Which expat the DLL holds, beside its licence.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/expat-version.txt CONTENT "${QUILLMARK_EXPAT_VERSION}\n")
  install(FILES ${PROJECT_BINARY_DIR}/expat-version.txt DESTINATION licenses)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
  include(CPack)
endif()
