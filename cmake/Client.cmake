# ob_add_client(<target> <qml-folder>)
# Builds the client program. The QML of <qml-folder> is served as qrc:/qml/..., the
# component library as qrc:/CustomComponents/..., the TLS identities as qrc:/certificates/...
# and the compiled translations as qrc:/translations/...
function(ob_add_client target qmldir)
  get_property(libs GLOBAL PROPERTY OB_CLIENT_LIBS)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/program/main.cpp)
  # Not linked to the web engine: its QML module loads it when a screen imports it.
  target_link_libraries(${target} PRIVATE halcyon_program ${libs}
    Qt6::Widgets Qt6::Quick Qt6::Qml)

  ob_add_ui_resources(${target} ${qmldir})

  # The program reads "assets/..." relative to its working folder: keep a copy beside it.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/bin/assets)
endfunction()

# ob_add_ui_resources(<target> <qml-folder>)
# Compiles the interface into target's resources: the QML of <qml-folder> as qrc:/qml/...,
# the component library with its fonts as qrc:/CustomComponents/..., the TLS identities as
# qrc:/certificates/... and the translation catalogues built from translations/*.ts as
# qrc:/translations/*.qm.
function(ob_add_ui_resources target qmldir)
  set(resources)
  file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${qmldir} ${qmldir}/*.qml ${qmldir}/*.js ${qmldir}/qmldir
       ${qmldir}/*.png ${qmldir}/*.svg ${qmldir}/*.jpg ${qmldir}/*.ttf ${qmldir}/*.otf)
  foreach(f ${qml_files})
    set_source_files_properties(${qmldir}/${f} PROPERTIES QT_RESOURCE_ALIAS qml/${f})
    list(APPEND resources ${qmldir}/${f})
  endforeach()
  foreach(folder CustomComponents certificates translations)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder}
         ${CMAKE_SOURCE_DIR}/${folder}/*)
    foreach(f ${files})
      if(f MATCHES "(CMakeLists\\.txt|\\.ts|\\.md|\\.cnf|\\.sh)$")
        continue()
      endif()
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${folder}/${f} PROPERTIES QT_RESOURCE_ALIAS ${folder}/${f})
      list(APPEND resources ${CMAKE_SOURCE_DIR}/${folder}/${f})
    endforeach()
  endforeach()

  # Fonts come from Debian's font packages, under the names the component library loads.
  foreach(pair "Inter-Regular.ttf=/usr/share/fonts/opentype/inter/Inter-Regular.otf"
               "Inter-Bold.ttf=/usr/share/fonts/opentype/inter/Inter-Bold.otf"
               "Roboto-Medium.ttf=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 alias)
    list(GET pair 1 file)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "Font ${file} is missing: run tools/install-deps.sh")
    endif()
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS CustomComponents/fonts/${alias})
    list(APPEND resources ${file})
  endforeach()

  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
  if(ts_files)
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent)
    foreach(qm ${qm_files})
      get_filename_component(name ${qm} NAME)
      set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS translations/${name} GENERATED TRUE)
      list(APPEND resources ${qm})
    endforeach()
  endif()

  qt_add_resources(${target} "${target}_ui" PREFIX "/" FILES ${resources})
endfunction()
