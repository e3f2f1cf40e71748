# Helpers shared by every folder.

# Adds a library to what the client program links.
function(ob_client_link)
  set_property(GLOBAL APPEND PROPERTY OB_CLIENT_LIBS ${ARGN})
endfunction()

# ob_add_test(NAME <name> SOURCES <files...> [LIBS <libs...>] [ENV <VAR=value...>]
#             [LABELS <labels...>] [TIMEOUT <seconds>] [LOCKS <resources...>])
# A Qt Test executable registered with CTest. Tests run inside tools/test-env.sh, which
# provides DISPLAY, a session bus and the other test services. Tests run in parallel: a test that
# changes shared state of a service (the default sound device, the screen layout) names it in LOCKS,
# and CTest runs no two tests holding the same lock at once.
function(ob_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS;LOCKS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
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
