include_guard(GLOBAL)

# A Windows program finds its DLLs beside itself. Qt's DLLs and the plugins Vantrelo loads are
# copied next to the executables in the build tree, so that Vantrelo.exe and the test programs
# run from there, and installed beside Vantrelo.exe with Qt's licence texts.
#
#   platforms/qwindows.dll          the windows platform
#   platforms/qoffscreen.dll        the tests' platform (build tree only)
#   styles/qwindowsvistastyle.dll   the system's own style, which Qt loads when it is there
function(vantrelo_qt_accanto)
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
  set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set(librerie Qt6::Core Qt6::Gui Qt6::Widgets)
  set(comandi)
  foreach(libreria IN LISTS librerie ITEMS Qt6::Test)
    list(APPEND comandi COMMAND ${CMAKE_COMMAND} -E copy_if_different
      $<TARGET_FILE:${libreria}> ${bin}/)
  endforeach()
  set(estensioni
    "platforms|Qt6::QWindowsIntegrationPlugin|installa"
    "platforms|Qt6::QOffscreenIntegrationPlugin|"
    "styles|Qt6::QWindowsVistaStylePlugin|installa")
  foreach(voce IN LISTS estensioni)
    string(REPLACE "|" ";" parti "${voce}")
    list(GET parti 0 cartella)
    list(GET parti 1 estensione)
    list(APPEND comandi
      COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/${cartella}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${estensione}> ${bin}/${cartella}/)
    if(voce MATCHES "[|]installa$")
      install(FILES $<TARGET_FILE:${estensione}> DESTINATION ${CMAKE_INSTALL_BINDIR}/${cartella})
    endif()
  endforeach()
  add_custom_target(vantrelo_qt_accanto ALL ${comandi} VERBATIM)
  add_dependencies(Vantrelo vantrelo_qt_accanto)
  foreach(libreria IN LISTS librerie)
    install(FILES $<TARGET_FILE:${libreria}> DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenze/ DESTINATION ${CMAKE_INSTALL_BINDIR}/licenze/Qt)
endfunction()
