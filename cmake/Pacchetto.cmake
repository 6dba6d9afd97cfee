# The Debian package, built by CPack from the same install rules as `cmake --install`:
#   cmake --build build --target package   ->   build/vantrelo_<version>_amd64.deb

set(VANTRELO_PACCHETTO vantrelo)
set(VANTRELO_MANUTENTORE
  "Gli autori di Vantrelo <maintainers@users.noreply.c-seed-45578e3c.example>")
set(VANTRELO_DOCUMENTI ${CMAKE_INSTALL_DATADIR}/doc/${VANTRELO_PACCHETTO})

# The changelog records each release; its latest entry must be the project's version, the
# one place where the version is stated.
file(STRINGS ${PROJECT_SOURCE_DIR}/pacchetto/changelog ultima_voce LIMIT_COUNT 1)
if(NOT ultima_voce MATCHES "^${VANTRELO_PACCHETTO} \\(([^)]+)\\) ")
  message(FATAL_ERROR "pacchetto/changelog does not start with a ${VANTRELO_PACCHETTO} entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "pacchetto/changelog's latest entry is ${CMAKE_MATCH_1}, the project is "
    "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# Debian wants the changelog compressed at the highest level, without name or time.
find_program(VANTRELO_GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/pacchetto/changelog)
configure_file(${PROJECT_SOURCE_DIR}/pacchetto/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${VANTRELO_GZIP} -9nkf ${changelog}
  DEPENDS ${changelog}
  COMMENT "Compressing the changelog")
add_custom_target(vantrelo_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/pacchetto/copyright ${changelog}.gz
  DESTINATION ${VANTRELO_DOCUMENTI})

# Debian's packages carry their programs without the compiler's notes (.comment, .note),
# which CMake's strip leaves in: lintian's binary-has-unneeded-section. The programs were
# installed by then, their folders coming first.
set(programmi $<TARGET_FILE_NAME:vantrelo-calc>)
if(TARGET Vantrelo)
  list(APPEND programmi $<TARGET_FILE_NAME:Vantrelo>)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programma ${programmi})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programma}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VANTRELO_PACCHETTO})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VANTRELO_MANUTENTORE})
set(CPACK_PACKAGE_VENDOR "Gli autori di Vantrelo")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the project's DESCRIPTION; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vantrelo calcola la probabilità che in un intervallo di tempo avvengano più
di k, o meno di k, arrivi casuali, dato il tempo medio fra due arrivi oppure
il numero di arrivi all'ora. Ogni termine della distribuzione di Poisson usato
è elencato, uno per riga, insieme al risultato in percentuale.
.
Il pacchetto contiene l'applicazione grafica Vantrelo (Qt 6) e il comando da
terminale vantrelo-calc, che esegue lo stesso calcolo e sa scrivere JSON.")
# What the linker sees comes from dpkg-shlibdeps; what Qt loads at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VANTRELO_GUI)
  # libqt6svg6: the SVG icon engine, without which the icon-only buttons draw nothing;
  # qt6-qpa-plugins: the platform plugins (X11 and others); qt6-translations-l10n: Qt's own
  # Italian texts (standard buttons, context menus).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-gtk-platformtheme")
endif()

include(CPack)
