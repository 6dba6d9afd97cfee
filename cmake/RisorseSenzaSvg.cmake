include_guard(GLOBAL)

# For a Qt that has neither SVG support nor its translations (the one built for Windows):
# the pictures are drawn from their SVGs into PNGs at build time, and Qt's Italian texts are
# built into the executable.

find_program(VANTRELO_RSVG_CONVERT rsvg-convert REQUIRED)

# Each picture at the size the windows paint it, times each scale that Windows offers
# (100 % to 300 %); the window icon at the sizes Windows asks a window for.
set(VANTRELO_SCALE_WINDOWS 100 125 150 175 200 250 300)
set(VANTRELO_DISEGNI
  "icons/vantrelo/scalable/actions/process-stop:36"
  "icons/vantrelo/scalable/actions/view-refresh:36"
  "icons/vantrelo/scalable/actions/help-about:36"
  "icons/vantrelo/scalable/actions/go-previous:36"
  "logo:256")
set(VANTRELO_LATI_ICONA_FINESTRA 16 20 24 32 40 48 64 96 128 256)

function(vantrelo_disegni_png bersaglio)
  set(sorgenti ${PROJECT_SOURCE_DIR}/assets)
  set(uscita ${CMAKE_CURRENT_BINARY_DIR}/png)
  set(file_png)
  set(voci ${VANTRELO_DISEGNI})
  foreach(lato IN LISTS VANTRELO_LATI_ICONA_FINESTRA)
    list(APPEND voci "vantrelo:${lato}:fisso")
  endforeach()
  foreach(voce IN LISTS voci)
    string(REPLACE ":" ";" parti "${voce}")
    list(GET parti 0 nome)
    list(GET parti 1 base)
    list(LENGTH parti quante)
    if(quante EQUAL 3)
      set(lati ${base})
    else()
      set(lati)
      foreach(scala IN LISTS VANTRELO_SCALE_WINDOWS)
        math(EXPR lato "(${base} * ${scala} + 50) / 100")
        list(APPEND lati ${lato})
      endforeach()
      list(REMOVE_DUPLICATES lati)
    endif()
    foreach(lato IN LISTS lati)
      set(png ${uscita}/${nome}-${lato}.png)
      get_filename_component(cartella ${png} DIRECTORY)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${cartella}
        COMMAND ${VANTRELO_RSVG_CONVERT} --width ${lato} --height ${lato}
                --output ${png} ${sorgenti}/${nome}.svg
        DEPENDS ${sorgenti}/${nome}.svg
        VERBATIM)
      list(APPEND file_png ${png})
    endforeach()
  endforeach()
  qt_add_resources(${bersaglio} vantrelo_disegni_png PREFIX /png BASE ${uscita} FILES ${file_png})
endfunction()

function(vantrelo_traduzione_qt_incorporata bersaglio)
  # Debian's qt6-translations-l10n on the build machine: the same Qt version.
  find_file(VANTRELO_QTBASE_IT qtbase_it.qm
    PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  get_filename_component(cartella ${VANTRELO_QTBASE_IT} DIRECTORY)
  qt_add_resources(${bersaglio} vantrelo_traduzioni PREFIX /traduzioni BASE ${cartella}
    FILES ${VANTRELO_QTBASE_IT})
endfunction()
