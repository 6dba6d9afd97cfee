include_guard(GLOBAL)

# The start-up error box shows where the executable's own code threw. That is recorded by
# routing every throw (__cxa_throw) through ui/LuogoLancio.cpp with the GNU linker's --wrap,
# and looked up with dladdr. This one setting gives both the link option and the definition
# the code is built with, so that the two cannot disagree; without it the box shows 0.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(predefinito ON)
else()
  set(predefinito OFF)
endif()
option(VANTRELO_REGISTRA_LANCI
  "Record where the executable throws (GNU ld --wrap=__cxa_throw and dladdr)" ${predefinito})

# Adds the record of throw sites to an executable, with the registration on or off.
function(vantrelo_luogo_lancio bersaglio registra)
  target_sources(${bersaglio} PRIVATE ${PROJECT_SOURCE_DIR}/ui/LuogoLancio.cpp)
  target_include_directories(${bersaglio} PRIVATE ${PROJECT_SOURCE_DIR}/ui)
  if(registra)
    target_compile_definitions(${bersaglio} PRIVATE VANTRELO_REGISTRA_LANCI)
    target_link_options(${bersaglio} PRIVATE -Wl,--wrap=__cxa_throw)
    target_link_libraries(${bersaglio} PRIVATE ${CMAKE_DL_LIBS})
  endif()
endfunction()
