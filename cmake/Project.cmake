# Helpers shared by every folder.

# ob_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>] [ENV <VAR=value...>]
#             [LABELS <labels...>] [TIMEOUT <seconds>] [LOCKS <resources...>]
#             [OWN_SOUND_SERVER] [PRIVATE_HEADERS <library prefixes...>])
# A Qt Test executable registered with CTest. Tests run inside tools/test-env.sh, which
# provides DISPLAY, a session bus and the other test services. Tests run in parallel: a test that
# changes shared state of a service (the keyboard focus, the screen layout) names it in LOCKS,
# and CTest runs no two tests holding the same lock at once. A test that changes the sound
# server's devices, defaults or volumes says OWN_SOUND_SERVER and runs with a server of its own. A test under tests/<library>/ may
# include that library's private headers; PRIVATE_HEADERS names further libraries (obrtc, xmpp).
# Runs a command with a sound server of its own.
set(OB_WITH_SOUND_SERVER ${CMAKE_SOURCE_DIR}/tools/with-sound-server.sh)

function(ob_add_test)
  cmake_parse_arguments(T "OWN_SOUND_SERVER" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS;LOCKS;PRIVATE_HEADERS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ob_crash_trace ${T_LIBS})
  # Line tables only for the test programs' own code: a failing test's backtrace still names its
  # lines, and their compilation, half of the build, takes a third less time. That code is
  # optimised as for debugging (-Og): what it tests and measures runs in the libraries, built as
  # they ship, and -O2 took more than half of its compile time (the precompiled header, made with
  # -O2, serves it all the same).
  target_compile_options(${T_NAME} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>
                         $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
  ob_use_private_headers(${T_NAME} ${T_PRIVATE_HEADERS})
  ob_use_own_private_headers(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_definitions(${T_NAME} PRIVATE
    OB_SOURCE_DIR="${CMAKE_SOURCE_DIR}" OB_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(T_OWN_SOUND_SERVER)
    # Tests that change the sound server's devices run with a server of their own.
    add_test(NAME ${T_NAME} COMMAND ${OB_WITH_SOUND_SERVER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
  if(T_LOCKS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "${T_LOCKS}")
  endif()
  # Once per folder, after all of its tests and their properties are set.
  cmake_language(DEFER GET_CALL ob_locked_tests_first scheduled)
  if(NOT scheduled)
    cmake_language(DEFER ID ob_locked_tests_first CALL ob_locked_tests_first)
  endif()
  if(T_ENV)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# Tests holding a lock (the keyboard focus, the screen) run one after another: a chain of
# several minutes. They start before the others (a COST 100 above their own), the longest first,
# so that the chain runs beside the rest of the run rather than after it. Called at the end of each
# folder with tests.
function(ob_locked_tests_first)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} RESOURCE_LOCK locks)
    if(locks)
      get_test_property(${test} COST cost)
      if(NOT cost)
        set(cost 0)
      endif()
      math(EXPR cost "${cost} + 100")
      set_tests_properties(${test} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# ob_include_folder(<target> PREFIX <prefix> DIR <folder> [PRIVATE_HEADERS <paths...>])
# Gives a library its include folders. Each header under <folder> is included by <prefix>/ and
# its path below <folder> (#include <net/http/networkaccessmanager.h>); the prefix is the
# library's folder, so equal file names of different libraries never meet. Headers named in
# PRIVATE_HEADERS (paths below <folder>) are reached only by the library's own sources and by
# targets given them with ob_use_private_headers(); the others by everything that links the
# library. Folders below <folder> with a CMakeLists.txt of their own belong to other libraries.
# The include folders are made of links to the headers, under include/ and include-private/ in
# the build folder; they are made again when a header is added or removed.
function(ob_include_folder target)
  cmake_parse_arguments(I "" "PREFIX;DIR" "PRIVATE_HEADERS" ${ARGN})
  string(REPLACE "/" "_" key "${I_PREFIX}")
  set(public ${CMAKE_BINARY_DIR}/include/${key})
  set(private ${CMAKE_BINARY_DIR}/include-private/${key})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${I_DIR} ${I_DIR}/*.h ${I_DIR}/*.hpp)
  file(GLOB_RECURSE others RELATIVE ${I_DIR} ${I_DIR}/*/CMakeLists.txt)
  foreach(other ${others})
    get_filename_component(other ${other} DIRECTORY)
    list(FILTER headers EXCLUDE REGEX "^${other}/")
  endforeach()
  foreach(header ${I_PRIVATE_HEADERS})
    if(NOT header IN_LIST headers)
      message(FATAL_ERROR "ob_include_folder(${target}): no header ${I_DIR}/${header}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${public} ${private})
  file(MAKE_DIRECTORY ${public}/${I_PREFIX} ${private}/${I_PREFIX})
  foreach(header ${headers})
    if(header IN_LIST I_PRIVATE_HEADERS)
      set(link ${private}/${I_PREFIX}/${header})
    else()
      set(link ${public}/${I_PREFIX}/${header})
    endif()
    get_filename_component(folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${I_DIR}/${header} ${link} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${public} PRIVATE ${private})
  set_property(GLOBAL PROPERTY OB_PRIVATE_HEADERS_${I_PREFIX} ${private})
endfunction()

# ob_use_private_headers(<target> <prefix>...): lets <target> (a test or a benchmark of a
# library's internals) include the private headers of the libraries with these prefixes.
function(ob_use_private_headers target)
  foreach(prefix ${ARGN})
    get_property(private GLOBAL PROPERTY OB_PRIVATE_HEADERS_${prefix})
    if(NOT private)
      message(FATAL_ERROR "ob_use_private_headers(${target}): no library with prefix ${prefix}")
    endif()
    target_include_directories(${target} PRIVATE ${private})
  endforeach()
endfunction()

# ob_use_own_private_headers(<target>): a test or benchmark under tests/<library>/ or
# bench/<library>/ may include the private headers of the library it is named after.
function(ob_use_own_private_headers target)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(here MATCHES "^(tests|bench)/([^/]+)")
    get_property(private GLOBAL PROPERTY OB_PRIVATE_HEADERS_${CMAKE_MATCH_2})
    if(private)
      target_include_directories(${target} PRIVATE ${private})
    endif()
  endif()
endfunction()

# Precompiled headers.
# Most of a source's compile time goes into the Qt headers it includes. They are compiled once
# into a precompiled header that every target of a kind reuses: the libraries' holds the Qt
# headers most of their sources include, the tests' the Qt modules that <QtTest> brings in
# (larger: nearly every test includes all of them). GCC takes a precompiled header only where the
# compile options and macros match those it was made with, and says so with -Winvalid-pch where
# they do not: they are made with no macro of a Qt module (the Qt headers in them test none) and
# every C++ source is compiled with -pthread, which the headers do test.
set(OB_PRECOMPILED_CORE_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
  <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap> <QMetaType> <QMutex> <QObject>
  <QPointer> <QSet> <QSharedPointer> <QString> <QStringList> <QThread> <QTimer> <QUrl> <QUuid>
  <QVariant> <QXmlStreamWriter>)
set(OB_PRECOMPILED_LIBRARY_HEADERS ${OB_PRECOMPILED_CORE_HEADERS}
  <QNetworkAccessManager> <QNetworkProxy> <QNetworkReply> <QQmlEngine>)
set(OB_PRECOMPILED_TEST_HEADERS <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtNetwork/QtNetwork>)

# _ob_add_precompiled_headers(<name> <compile options> <headers...>): an object library whose only
# use is the precompiled header that other targets reuse.
function(_ob_add_precompiled_headers name options)
  set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
  file(WRITE ${source} "// The precompiled header's own object: nothing.\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  # The Qt modules' include folders, not their macros (QT_GUI_LIB and the like): a target that
  # does not link a module does not define its macro.
  target_link_libraries(${name} PRIVATE Qt6::Core)
  foreach(module Gui Widgets Network Qml QmlIntegration)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_compile_options(${name} PRIVATE ${options})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# _ob_link_closure(<target> <out-qt> <out-sanitized>): whether <target> links Qt (through any of
# the targets it links), and whether it or one of them is built with a sanitizer.
function(_ob_link_closure target out_qt out_sanitized)
  set(seen)
  set(pending ${target})
  set(qt FALSE)
  set(sanitized FALSE)
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Core")
      set(qt TRUE)
    endif()
    get_target_property(imported ${item} IMPORTED)
    set(properties INTERFACE_LINK_LIBRARIES INTERFACE_COMPILE_OPTIONS)
    if(NOT imported)
      list(APPEND properties LINK_LIBRARIES COMPILE_OPTIONS)
    endif()
    foreach(property ${properties})
      get_target_property(values ${item} ${property})
      if(NOT values)
        continue()
      endif()
      if(property MATCHES "COMPILE_OPTIONS")
        if(values MATCHES "-fsanitize")
          set(sanitized TRUE)
        endif()
      else()
        list(APPEND pending ${values})
      endif()
    endforeach()
  endwhile()
  set(${out_qt} ${qt} PARENT_SCOPE)
  set(${out_sanitized} ${sanitized} PARENT_SCOPE)
endfunction()

# ob_collect_targets(<folder> <out>): the targets defined in <folder> and every folder below it.
function(ob_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    ob_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# ob_precompile_headers(): gives every target of the project that uses Qt a precompiled header,
# once every folder has been configured. Targets under tests/ and bench/ reuse the tests' header,
# the others the libraries'; a library built with a sanitizer makes its own of the Qt Core
# headers among them, and other targets built with one go without; a target that names its own
# (target_precompile_headers) keeps it.
function(ob_precompile_headers)
  _ob_add_precompiled_headers(ob_pch_library "" ${OB_PRECOMPILED_LIBRARY_HEADERS})
  _ob_add_precompiled_headers(ob_pch_test "$<$<CONFIG:RelWithDebInfo,Debug>:-g1>" ${OB_PRECOMPILED_TEST_HEADERS})
  ob_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^ob_pch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(unity ${target} UNITY_BUILD)
    if(own OR reused OR unity)
      continue()
    endif()
    _ob_link_closure(${target} qt sanitized)
    if(NOT qt)
      continue()
    endif()
    if(sanitized)
      if(type MATCHES "LIBRARY")
        target_precompile_headers(${target} PRIVATE ${OB_PRECOMPILED_CORE_HEADERS})
      endif()
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH place ${CMAKE_SOURCE_DIR} ${dir})
    if(place MATCHES "^(tests|bench)(/|$)")
      target_precompile_headers(${target} REUSE_FROM ob_pch_test)
      # A test's own moc code (tst_*.moc) is included by its source; what is left for the
      # target's moc compilation is mostly nothing, and loading the header would be most of it.
      get_target_property(bin ${target} BINARY_DIR)
      set_source_files_properties(${bin}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    else()
      target_precompile_headers(${target} REUSE_FROM ob_pch_library)
    endif()
  endforeach()
endfunction()
