# ob_add_layer_check()
# Writes the link edges between the project's own targets to layer-graph.txt in the build folder
# (read once every folder has been configured) and adds the CTest check that fails on a cycle
# among them, on includes that cross the layers the wrong way and on interface states compared
# with numbers instead of their registered enumerations (tools/check-layers.py).

function(ob_add_layer_check)
  ob_collect_targets(${CMAKE_SOURCE_DIR} all)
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
  # ... and flat includes of library headers: a small tree with a header of each colliding name
  # included flat, by its own folder, by the wrong quotes and by its prefixed name.
  set(tree ${CMAKE_BINARY_DIR}/layer-check-tree)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/obrtc/src/signalinginterface.h "#pragma once\n")
  file(WRITE ${tree}/obrtc/src/peer.cpp "#include \"signalinginterface.h\"\n")
  file(WRITE ${tree}/session/signalinginterface.h "#pragma once\n")
  file(WRITE ${tree}/session/connection.cpp
       "#include <obrtc/signalinginterface.h>\n#include \"session/signalinginterface.h\"\n")
  file(WRITE ${tree}/tests/session/tst_connection.cpp
       "#include <signalinginterface.h>\n#include <session/signalinginterface.h>\n")
  file(WRITE ${tree}/tests/ui/tst_window.cpp "#include \"signalinginterface.h\"\n")
  file(WRITE ${tree}/graph.txt "a\n")
  set(flat "obrtc/src/peer.cpp:1: signalinginterface.h: flat include of a library header; write <obrtc/signalinginterface.h>\n")
  string(APPEND flat "session/connection.cpp:2: session/signalinginterface.h: flat include of a library header; write <session/signalinginterface.h>\n")
  string(APPEND flat "tests/session/tst_connection.cpp:1: signalinginterface.h: flat include of a library header; write <session/signalinginterface.h>\n")
  string(APPEND flat "tests/ui/tst_window.cpp:1: signalinginterface.h: flat include of a library header; write one of <obrtc/signalinginterface.h>, <session/signalinginterface.h>\n")
  string(APPEND flat "1 targets, 0 link edges; 4 faults\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layer-check-tree.expected "${flat}")
  add_test(NAME check_layers_finds_flat_include
           COMMAND sh -c "\"$0\" \"$1\" --graph \"$2/graph.txt\" --source \"$2\" | diff -u \"$3\" -"
                   ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-layers.py ${tree}
                   ${CMAKE_BINARY_DIR}/layer-check-tree.expected)
  # ... and states of the interface compared with numbers: a small interface tree with numeric
  # comparisons and case labels on states, beside comparisons it lets pass (with the registered
  # enumerations, of measures, in texts and comments).
  set(qml ${CMAKE_BINARY_DIR}/layer-check-qml)
  file(REMOVE_RECURSE ${qml})
  file(WRITE ${qml}/qml/meeting/Panel.qml [=[
Item {
    visible: Client.connection.status === 3 && count === 0
    enabled: 1 !== session?.teacherStatus
    property bool shown: meeting.status === Meeting.MeetingPresenting && width > 0
    property string hint: "status === 1" // status === 1
    function label() {
        switch (controller.remoteControlStatus) {
        case 5: return "on"
        case RemoteControlManager.Ended: return "off"
        }
        switch (index) {
        case 0: return "first"
        }
    }
}
]=])
  file(WRITE ${qml}/CustomComponents/Look.js "function whiteboard(s) { return s.type == 5 || s.state_ != -1 }\n")
  file(WRITE ${qml}/graph.txt "a\n")
  set(numeric "qml/meeting/Panel.qml:2: Client.connection.status compared with 3; compare with the enumeration registered in QML\n")
  string(APPEND numeric "qml/meeting/Panel.qml:3: session?.teacherStatus compared with 1; compare with the enumeration registered in QML\n")
  string(APPEND numeric "qml/meeting/Panel.qml:8: case 5 of a switch on controller.remoteControlStatus; use the enumeration registered in QML\n")
  string(APPEND numeric "CustomComponents/Look.js:1: s.type compared with 5; compare with the enumeration registered in QML\n")
  string(APPEND numeric "CustomComponents/Look.js:1: s.state_ compared with -1; compare with the enumeration registered in QML\n")
  string(APPEND numeric "1 targets, 0 link edges; 5 faults\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layer-check-qml.expected "${numeric}")
  add_test(NAME check_layers_finds_numeric_state
           COMMAND sh -c "\"$0\" \"$1\" --graph \"$2/graph.txt\" --source \"$2\" | diff -u \"$3\" -"
                   ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-layers.py ${qml}
                   ${CMAKE_BINARY_DIR}/layer-check-qml.expected)
  set_tests_properties(check_layers check_layers_finds_cycle check_layers_finds_flat_include
                       check_layers_finds_numeric_state PROPERTIES LABELS layers TIMEOUT 60)
  set_tests_properties(check_layers_finds_cycle PROPERTIES PASS_REGULAR_EXPRESSION "link cycle: a <-> b <-> c\n")
endfunction()
