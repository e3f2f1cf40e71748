# Helpers shared by every folder.

# ob_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>] [ENV <VAR=value...>]
#             [LABELS <labels...>] [TIMEOUT <seconds>] [LOCKS <resources...>]
#             [PRIVATE_HEADERS <library prefixes...>])
# A Qt Test executable registered with CTest. Tests run inside tools/test-env.sh, which
# provides DISPLAY, a session bus and the other test services. Tests run in parallel: a test that
# changes shared state of a service (the default sound device, the screen layout) names it in LOCKS,
# and CTest runs no two tests holding the same lock at once. A test under tests/<library>/ may
# include that library's private headers; PRIVATE_HEADERS names further libraries (obrtc, xmpp).
function(ob_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS;LOCKS;PRIVATE_HEADERS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ob_crash_trace ${T_LIBS})
  # Line tables only for the test programs' own code: a failing test's backtrace still names its
  # lines, and their compilation, half of the build, takes a third less time.
  target_compile_options(${T_NAME} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
  ob_use_private_headers(${T_NAME} ${T_PRIVATE_HEADERS})
  ob_use_own_private_headers(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_definitions(${T_NAME} PRIVATE
    OB_SOURCE_DIR="${CMAKE_SOURCE_DIR}" OB_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
  if(T_LOCKS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK "${T_LOCKS}")
  endif()
  if(T_ENV)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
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
