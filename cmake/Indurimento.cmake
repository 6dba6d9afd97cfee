# The hardened build of Linux releases, as Debian builds its own packages: the flags of
# `dpkg-buildflags` with every hardening feature (stack protector, _FORTIFY_SOURCE, format
# checks, PIE, RELRO, BIND_NOW), plus the two that Debian 12's list leaves out and
# hardening-check asks for. The sanitizer, fuzzing and debug builds keep their own flags.

set(indurire OFF)
if(UNIX AND NOT APPLE AND NOT CMAKE_CROSSCOMPILING AND NOT VANTRELO_SANITIZE
   AND NOT VANTRELO_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(indurire ON)
endif()
option(VANTRELO_INDURITO "Build with Debian's hardening flags (dpkg-buildflags)" ${indurire})
if(NOT VANTRELO_INDURITO)
  return()
endif()

find_program(VANTRELO_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(vantrelo_flag_debian variabile risultato)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${VANTRELO_DPKG_BUILDFLAGS} --get ${variabile}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE testo OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flag UNIX_COMMAND "${testo}")
  # Optimisation and debug information stay the build type's choice, as in every other build.
  list(FILTER flag EXCLUDE REGEX "^-(g|O.*)$")
  set(${risultato} ${flag} PARENT_SCOPE)
endfunction()

vantrelo_flag_debian(CPPFLAGS preprocessore)
vantrelo_flag_debian(CXXFLAGS compilatore)
vantrelo_flag_debian(LDFLAGS linker)
set(compilazione ${preprocessore} ${compilatore} -fstack-clash-protection -fcf-protection)
add_compile_options(${compilazione})
add_link_options(${linker})
list(JOIN compilazione " " testo_compilazione)
list(JOIN linker " " testo_linker)
message(STATUS "Hardened build: ${testo_compilazione} | link: ${testo_linker}")
