# Links the Windows resources of Vantrelo (icon "MAINICON", version block, manifest) into a
# target: assets/vantrelo.rc names its files relative to assets/ and includes the generated
# version header, so the resource compiler looks in both places.
function(vantrelo_risorse_windows bersaglio)
  set(cartella ${PROJECT_SOURCE_DIR}/assets)
  target_sources(${bersaglio} PRIVATE ${cartella}/vantrelo.rc)
  target_include_directories(${bersaglio} PRIVATE
    $<$<COMPILE_LANGUAGE:RC>:${cartella}>
    $<$<COMPILE_LANGUAGE:RC>:${PROJECT_BINARY_DIR}/generato>)
  if(MSVC)
    # The manifest is in the .rc; a second one from the linker would clash with it.
    target_link_options(${bersaglio} PRIVATE /MANIFEST:NO)
  endif()
endfunction()
