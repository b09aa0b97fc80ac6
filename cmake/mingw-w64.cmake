# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers, the
# POSIX-threads variant that Qt 6 needs. QT_KIT names the folder of a Qt built
# for Windows (scripts/test-windows.sh unpacks one); find_package(Qt6) looks there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TALVANE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVANE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVANE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVANE_MINGW_PREFIX}-windres)

# Programs (moc, rcc) come from the build machine; libraries, headers and
# CMake packages only from MinGW's sysroot and the Windows Qt.
set(CMAKE_FIND_ROOT_PATH /usr/${TALVANE_MINGW_PREFIX} ${QT_KIT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows programs this build makes run under Wine here: CTest and test
# discovery start them through it.
find_program(TALVANE_WINE NAMES wine wine64)
if(TALVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TALVANE_WINE})
endif()
