# Gives Quillmark2::Quillmark2 and Quillmark2::wiremsg. Neither needs another package.
include("${CMAKE_CURRENT_LIST_DIR}/Quillmark2Targets.cmake")
