# ob_add_client(<target> <qml-folder>)
# Builds the client program: start-up (program/main.cpp) on the composition root, whose link line
# (program/CMakeLists.txt) is the program's. The QML of <qml-folder> is served as qrc:/qml/..., the
# component library as qrc:/CustomComponents/..., the TLS identities as qrc:/certificates/...
# and the compiled translations as qrc:/translations/...
function(ob_add_client target qmldir)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/program/main.cpp)
  target_link_libraries(${target} PRIVATE halcyon_program)

  ob_add_ui_resources(${target} ${qmldir})

  # The program reads "assets/..." relative to its working folder: keep a copy beside it.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/bin/assets)
endfunction()

# ob_add_ui_resources(<target> <qml-folder>)
# Links the interface into target's resources: the QML of <qml-folder> as qrc:/qml/...,
# the component library with its fonts as qrc:/CustomComponents/..., the TLS identities as
# qrc:/certificates/... and the translation catalogues built from translations/*.ts as
# qrc:/translations/*.qm. The QML and JavaScript files are compiled to byte code at build time
# (their sources stay in the resources beside it): the engine loads the compiled units instead of
# compiling the sources at run time. The resources of one <qml-folder> are built once, into an
# object library that every target using them links.
function(ob_add_ui_resources target qmldir)
  get_property(ui_targets GLOBAL PROPERTY OB_UI_RESOURCE_TARGETS)
  list(FIND ui_targets "${qmldir}" index)
  if(index GREATER -1)
    math(EXPR index "${index} + 1")
    list(GET ui_targets ${index} ui)
  else()
    # Named after the folder's place in the source tree, not on the disk: every checkout builds
    # the same object names, which the compiler cache then finds again.
    file(RELATIVE_PATH place "${CMAKE_SOURCE_DIR}" "${qmldir}")
    string(MD5 hash "${place}")
    string(SUBSTRING "${hash}" 0 8 hash)
    set(ui ob_ui_${hash})
    _ob_build_ui_resources(${ui} ${qmldir})
    set_property(GLOBAL APPEND PROPERTY OB_UI_RESOURCE_TARGETS "${qmldir}" ${ui})
  endif()
  target_link_libraries(${target} PRIVATE ${ui})
endfunction()

# The QML and JavaScript files of <files> (absolute paths), served under the resource paths of
# <paths>, compiled to byte code by the QML cache generator into sources of <ui>, with the loader
# that hands the engine the compiled unit of each resource path.
function(_ob_compile_qml ui files paths)
  set(qmlcachegen $<TARGET_FILE:Qt6::qmlcachegen>)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${ui}_qmlcache)
  set(compiled)
  foreach(file path IN ZIP_LISTS files paths)
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" name "${path}")
    set(out ${out_dir}/${name}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${qmlcachegen} --only-bytecode --resource-path /${path} -o ${out} ${file}
      DEPENDS ${file} ${qmlcachegen}
      COMMENT "Compiling /${path}"
      VERBATIM)
    list(APPEND compiled ${out})
  endforeach()
  list(TRANSFORM paths PREPEND "/")
  string(REPLACE ";" "\n" content "${paths}")
  set(list_file ${out_dir}/loader_file_list.rsp)
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}\n")
  # The cache generator writes a loader, not a compiled file, for an output of this name.
  set(loader ${out_dir}/${ui}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
    COMMAND ${qmlcachegen} --resource-name qmlcache_${ui} -o ${loader} @${list_file}
    DEPENDS ${list_file} ${qmlcachegen}
    VERBATIM)
  set_source_files_properties(${compiled} ${loader} PROPERTIES SKIP_AUTOGEN ON GENERATED TRUE)
  # Each compiled file is a block of data behind one include of the QML engine's private header,
  # which takes nearly all of its compile time: they are compiled in batches of 50, and the
  # loader on its own.
  set_source_files_properties(${loader} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set_target_properties(${ui} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 50)
  target_sources(${ui} PRIVATE ${compiled} ${loader})
endfunction()

function(_ob_build_ui_resources ui qmldir)
  add_library(${ui} OBJECT)
  target_link_libraries(${ui} PRIVATE Qt6::Core Qt6::Qml)
  # Nothing here has meta-object code.
  set_target_properties(${ui} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(resources)
  set(qml_sources)
  set(qml_paths)
  file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${qmldir} ${qmldir}/*.qml ${qmldir}/*.js ${qmldir}/qmldir
       ${qmldir}/*.png ${qmldir}/*.svg ${qmldir}/*.jpg ${qmldir}/*.ttf ${qmldir}/*.otf)
  foreach(f ${qml_files})
    set_source_files_properties(${qmldir}/${f} PROPERTIES QT_RESOURCE_ALIAS qml/${f})
    list(APPEND resources ${qmldir}/${f})
    if(f MATCHES "\\.(qml|js)$")
      list(APPEND qml_sources ${qmldir}/${f})
      list(APPEND qml_paths qml/${f})
    endif()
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
      if(f MATCHES "\\.(qml|js)$")
        list(APPEND qml_sources ${CMAKE_SOURCE_DIR}/${folder}/${f})
        list(APPEND qml_paths ${folder}/${f})
      endif()
    endforeach()
  endforeach()
  _ob_compile_qml(${ui} "${qml_sources}" "${qml_paths}")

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
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/${ui}_translations)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
    qt_add_lrelease(${ui} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent)
    foreach(qm ${qm_files})
      get_filename_component(name ${qm} NAME)
      set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS translations/${name} GENERATED TRUE)
      list(APPEND resources ${qm})
    endforeach()
  endif()

  qt_add_resources(${ui} "${ui}" PREFIX "/" FILES ${resources})
endfunction()
