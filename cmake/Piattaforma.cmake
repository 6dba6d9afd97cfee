include_guard(GLOBAL)

# What differs by platform, or by what the build's Qt can do, lives in source files named for
# it beside one common header: Nome.h with NomeLinux.cpp and NomeWindows.cpp, or one file per
# capability (DisegniSvg.cpp and DisegniPng.cpp). This file is the one place that chooses them;
# no shared source tests the platform with #ifdef.

if(WIN32)
  set(VANTRELO_PIATTAFORMA Windows)
else()
  set(VANTRELO_PIATTAFORMA Linux)
endif()

# The system libraries that a platform file needs, by the file's name.
set(vantrelo_librerie_ConsoleUtf8Windows shell32)  # CommandLineToArgvW
set(vantrelo_librerie_FiloInterfacciaWindows ole32) # the COM apartment of the windows' thread

# Adds, for each name, this platform's file and the libraries it needs: <nome><piattaforma>.cpp,
# from the calling folder or from CARTELLA.
function(vantrelo_sorgenti_piattaforma bersaglio)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CARTELLA" "")
  if(NOT arg_CARTELLA)
    set(arg_CARTELLA ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(nome IN LISTS arg_UNPARSED_ARGUMENTS)
    target_sources(${bersaglio} PRIVATE ${arg_CARTELLA}/${nome}${VANTRELO_PIATTAFORMA}.cpp)
    cmake_path(GET nome FILENAME base)
    if(DEFINED vantrelo_librerie_${base}${VANTRELO_PIATTAFORMA})
      target_link_libraries(${bersaglio} PRIVATE
        ${vantrelo_librerie_${base}${VANTRELO_PIATTAFORMA}})
    endif()
  endforeach()
endfunction()

# Adds, for each name, <nome><piattaforma>.cpp where this platform has one: a check of what only
# one platform has (a reader gone away is SIGPIPE on Linux alone).
function(vantrelo_sorgenti_se_piattaforma bersaglio)
  foreach(nome IN LISTS ARGN)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${nome}${VANTRELO_PIATTAFORMA}.cpp)
    if(EXISTS ${file})
      target_sources(${bersaglio} PRIVATE ${file})
    endif()
  endforeach()
endfunction()

# The pictures are drawn from their SVGs where Qt has its SVG image plugin; a Qt without it
# (the one built for Windows) gets PNGs rendered at build time for each scale of the screen.
function(vantrelo_disegni bersaglio)
  # Qt's own install layout, as find_package(Qt6) gives it.
  file(GLOB plugin_svg ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/imageformats/*qsvg*)
  set(cartella ${PROJECT_SOURCE_DIR}/ui/piattaforma)
  if(plugin_svg)
    target_sources(${bersaglio} PRIVATE ${cartella}/DisegniSvg.cpp)
  else()
    target_sources(${bersaglio} PRIVATE ${cartella}/DisegniPng.cpp)
    include(RisorseSenzaSvg)
    vantrelo_disegni_png(${bersaglio})
  endif()
endfunction()

# The start-up error box shows where the executable's own code threw. That is recorded by
# routing every throw (__cxa_throw) through LuogoLancioRegistrato.cpp with the GNU linker's
# --wrap, and looked up with dladdr; where that cannot be had, LuogoLancioAssente.cpp places
# nothing and the box shows 0. This one setting gives both the file and the link option, so
# that the two cannot disagree.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(predefinito ON)
else()
  set(predefinito OFF)
endif()
option(VANTRELO_REGISTRA_LANCI
  "Record where the executable throws (GNU ld --wrap=__cxa_throw and dladdr)" ${predefinito})

# Adds the record of throw sites to an executable, with the registration on or off.
function(vantrelo_luogo_lancio bersaglio registra)
  set(cartella ${PROJECT_SOURCE_DIR}/ui/piattaforma)
  target_include_directories(${bersaglio} PRIVATE ${PROJECT_SOURCE_DIR}/ui)
  if(registra)
    target_sources(${bersaglio} PRIVATE ${cartella}/LuogoLancioRegistrato.cpp)
    # For the tests, which check what each kind of build can place.
    target_compile_definitions(${bersaglio} PRIVATE VANTRELO_REGISTRA_LANCI)
    target_link_options(${bersaglio} PRIVATE -Wl,--wrap=__cxa_throw)
    target_link_libraries(${bersaglio} PRIVATE ${CMAKE_DL_LIBS})
  else()
    target_sources(${bersaglio} PRIVATE ${cartella}/LuogoLancioAssente.cpp)
  endif()
endfunction()
