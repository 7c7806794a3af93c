# The 64-bit build of the same sources; its tests run under Wine too.
set(MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
