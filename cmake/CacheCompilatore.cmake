# Every compilation through ccache, when the preset asks for it (VANTRELO_CCACHE, on in every
# preset) and ccache is installed and works; without it the build is the same, only not
# cached. The settings travel in the launcher itself, so that an IDE, ninja run by hand and the
# scripts share one cache, in ~/.cache/vantrelo/ with the project's other caches.
#
# Nothing comes back stale: ccache hashes each source, every header it reads and the whole
# command line, so a changed header or flag is a miss, and the sanitizer, fuzzing, Windows and
# normal builds, each with its own flags or compiler, never share an object.

option(VANTRELO_CCACHE "Compile through ccache, when it is installed and works" OFF)
if(NOT VANTRELO_CCACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()

if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(radice "$ENV{XDG_CACHE_HOME}")
else()
  set(radice "$ENV{HOME}/.cache")
endif()
set(VANTRELO_CCACHE_CARTELLA "${radice}/vantrelo/ccache" CACHE PATH "Where ccache keeps its objects")
set(VANTRELO_CCACHE_MASSIMO 5G CACHE STRING "The bound on the cache's size (ccache's max_size)")

find_program(VANTRELO_CCACHE_PROGRAMMA ccache)
if(NOT VANTRELO_CCACHE_PROGRAMMA)
  message(STATUS "ccache: non trovato, si compila senza cache (scripts/install-deps lo installa)")
  return()
endif()

set(impostazioni
  CCACHE_DIR=${VANTRELO_CCACHE_CARTELLA}
  CCACHE_MAXSIZE=${VANTRELO_CCACHE_MASSIMO}
  # A clean clone in another folder finds what the last one compiled: the project's absolute
  # paths are hashed relative to the build folder, and debug information, which names that
  # folder, does not keep an object from another clone out. A path in a definition stays as
  # it is (the window tests' QT_TESTCASE_BUILDDIR, VANTRELO_CALC_PERCORSO): those objects hold
  # their own clone's folder, and are compiled again in another.
  CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
  CCACHE_NOHASHDIR=1
  # Debian's hardening flags map this folder to "." for reproducible objects: with the paths
  # made relative there is nothing left for the map to change, so its folder is not hashed.
  "CCACHE_IGNOREOPTIONS=-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
  # The precompiled headers of the windows and their tests are cached too. ccache cannot see a
  # __TIME__ or a #define behind a precompiled header, hence the sloppiness: no source uses
  # the time macros (the hardened build's -Wdate-time would warn of one), and the headers
  # precompiled are CMake's list, whose text is hashed. A build folder made anew, 8 jobs:
  # 17 s with those targets left uncached (53 of 144 compilations), 4 s cached.
  CCACHE_SLOPPINESS=pch_defines,time_macros
)

# ccache that cannot run, or cannot write its folder, would fail every compilation: the bound
# is written into the folder's own ccache.conf, where ccache -s run by hand finds it too.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${impostazioni} ${VANTRELO_CCACHE_PROGRAMMA}
    --max-size=${VANTRELO_CCACHE_MASSIMO}
  RESULT_VARIABLE esito OUTPUT_QUIET ERROR_VARIABLE errore)
if(NOT esito EQUAL 0)
  string(STRIP "${errore}" errore)
  message(STATUS "ccache: non funziona (${errore}), si compila senza cache")
  return()
endif()

# env, not cmake -E env: a cached compilation takes tens of milliseconds, cmake's start ten more.
find_program(VANTRELO_ENV env REQUIRED)
set(CMAKE_C_COMPILER_LAUNCHER ${VANTRELO_ENV} ${impostazioni} ${VANTRELO_CCACHE_PROGRAMMA})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
message(STATUS "ccache: ${VANTRELO_CCACHE_PROGRAMMA}, cache in ${VANTRELO_CCACHE_CARTELLA}")
