# ob_add_layer_check()
# Writes the link edges between the project's own targets to layer-graph.txt in the build folder
# (read once every folder has been configured) and adds the CTest check that fails on a cycle
# among them and on includes that cross the layers the wrong way (tools/check-layers.py).

function(_ob_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _ob_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(ob_add_layer_check)
  _ob_collect_targets(${CMAKE_SOURCE_DIR} all)
  set(lines)
  foreach(target ${all})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    set(deps)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${target} ${property})
      if(items)
        list(APPEND deps ${items})
      endif()
    endforeach()
    set(own)
    foreach(dep ${deps})
      # PRIVATE links of static libraries appear as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" dep "${dep}")
      if(TARGET ${dep} AND dep IN_LIST all)
        list(APPEND own ${dep})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES own)
    string(APPEND lines "${target}\n")
    foreach(dep ${own})
      string(APPEND lines "${target} ${dep}\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layer-graph.txt "${lines}")

  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME check_layers
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-layers.py
                   --graph ${CMAKE_BINARY_DIR}/layer-graph.txt --source ${CMAKE_SOURCE_DIR})
  # The check itself finds a cycle: a graph with one must fail it.
  file(WRITE ${CMAKE_BINARY_DIR}/layer-graph-cycle.txt "a b\nb c\nc a\nd a\n")
  add_test(NAME check_layers_finds_cycle
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-layers.py
                   --graph ${CMAKE_BINARY_DIR}/layer-graph-cycle.txt)
  set_tests_properties(check_layers check_layers_finds_cycle PROPERTIES LABELS layers TIMEOUT 60)
  set_tests_properties(check_layers_finds_cycle PROPERTIES PASS_REGULAR_EXPRESSION "link cycle: a <-> b <-> c\n")
endfunction()
