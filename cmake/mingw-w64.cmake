# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64),
# the compiler family of Qt's MinGW kit. Its POSIX-threads flavour matches that kit. Test
# programs run under Wine (package wine64), which ctest starts through the emulator below.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 installs its loader outside the PATH.
find_program(ZORVIK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZORVIK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVIK_WINE})
endif()

# Qt for MinGW, as tools/build-qt-mingw.sh builds it into its cache (the same path is
# worked out there). The host Qt of the same version lends its moc, rcc and uic.
if(DEFINED ENV{ZORVIK_QT_MINGW})
  set(ZORVIK_QT_MINGW "$ENV{ZORVIK_QT_MINGW}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ZORVIK_QT_MINGW "$ENV{XDG_CACHE_HOME}/zorvik/qt-6.4.2-mingw")
else()
  set(ZORVIK_QT_MINGW "$ENV{HOME}/.cache/zorvik/qt-6.4.2-mingw")
endif()
if(EXISTS "${ZORVIK_QT_MINGW}/zorvik-qt6-base.done")
  list(APPEND CMAKE_FIND_ROOT_PATH "${ZORVIK_QT_MINGW}")
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
