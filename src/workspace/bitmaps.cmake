# The button pictures of the workspace dialogs: made at build time from the
# Tango icon theme into a generated include of src/workspace/WsDialogBitmaps.cpp.
set(WXQVO_WS_BITMAPS_INC ${CMAKE_BINARY_DIR}/generated/WsDialogBitmaps_data.inc)
set(WXQVO_WS_BITMAPS_SCRIPT ${CMAKE_SOURCE_DIR}/resources/bitmaps/MakeWsDialogBitmaps.cmake)
add_custom_command(
  OUTPUT ${WXQVO_WS_BITMAPS_INC}
  COMMAND ${CMAKE_COMMAND} -DOUT=${WXQVO_WS_BITMAPS_INC}
          -DWORK=${CMAKE_BINARY_DIR}/generated/ws_bitmaps -P ${WXQVO_WS_BITMAPS_SCRIPT}
  DEPENDS ${WXQVO_WS_BITMAPS_SCRIPT}
  COMMENT "Making the button pictures of the workspace dialogs"
  VERBATIM)
add_custom_target(wxqvo_ws_bitmaps DEPENDS ${WXQVO_WS_BITMAPS_INC})
add_dependencies(wxqvo_workspace wxqvo_ws_bitmaps)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/workspace/WsDialogBitmaps.cpp
  PROPERTIES OBJECT_DEPENDS ${WXQVO_WS_BITMAPS_INC})
