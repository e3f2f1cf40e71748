# ob_add_client(<target> <qml-folder>)
# Builds the client program. The QML of <qml-folder> is served as qrc:/qml/..., the
# component library as qrc:/CustomComponents/..., the TLS identities as qrc:/certificates/...
# and the compiled translations as qrc:/translations/...
function(ob_add_client target qmldir)
  get_property(extra_sources GLOBAL PROPERTY OB_CLIENT_SOURCES)
  get_property(libs GLOBAL PROPERTY OB_CLIENT_LIBS)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/app/main.cpp ${extra_sources})
  target_link_libraries(${target} PRIVATE ${libs}
    Qt6::Widgets Qt6::Quick Qt6::Qml Qt6::WebEngineQuick)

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
  qt_add_resources(${target} "${target}_ui" PREFIX "/" FILES ${resources})

  # The program reads "assets/..." relative to its working folder: keep a copy beside it.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/bin/assets)
endfunction()
