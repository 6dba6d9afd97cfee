# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The programs built with it run here under Wine, CTest's emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Libraries, headers and packages come from the MinGW tree only, never from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's header-only libraries (CLI11, nlohmann-json, Boost) serve the target as they
# are, but their packages name /usr/include, which would put glibc's headers before MinGW's.
# They are seen through a tree of links of their own instead, and their packages, finding
# themselves there, name its include folder (Boost is found by its headers alone). GoogleTest is built from its sources (tests/).
set(ospite ${CMAKE_BINARY_DIR}/intestazioni-ospite)
foreach(voce IN ITEMS include/CLI include/nlohmann include/boost share/cmake/CLI11
    share/cmake/nlohmann_json)
  if(EXISTS /usr/${voce} AND NOT EXISTS ${ospite}/${voce})
    get_filename_component(cartella ${ospite}/${voce} DIRECTORY)
    file(MAKE_DIRECTORY ${cartella})
    file(CREATE_LINK /usr/${voce} ${ospite}/${voce} SYMBOLIC)
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${ospite})

# Qt for Windows (scripts/qt-windows), found like the MinGW tree; its host tools are Debian's.
if(VANTRELO_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VANTRELO_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${VANTRELO_QT_WINDOWS})
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()

# The runtime (libgcc, libstdc++, winpthread) goes into each executable, so that it runs
# without the MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 package; its /usr/bin/wine wrapper would look for a 32-bit Wine first.
# Wine keeps its own Windows tree (the prefix) inside the build, and stays quiet (see the
# script for why the output goes through files).
find_program(VANTRELO_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VANTRELO_WINE NAMES wine64 wine)
if(VANTRELO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-per-ctest ${CMAKE_BINARY_DIR}/wine ${VANTRELO_WINE})
endif()
