# The shipped 32-bit build; its tests run under Wine where the machine starts 32-bit programs.
set(MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
