# The main window's embedded pictures: made at build time from the Tango
# icon theme into a generated include of src/mainframe/wxQvoBaseFrame_bitmaps.cpp.
set(WXQVO_BITMAPS_INC ${CMAKE_BINARY_DIR}/generated/wxQvoBaseFrame_bitmaps_data.inc)
set(WXQVO_BITMAPS_SCRIPT ${CMAKE_SOURCE_DIR}/resources/bitmaps/MakeBaseFrameBitmaps.cmake)
add_custom_command(
  OUTPUT ${WXQVO_BITMAPS_INC}
  COMMAND ${CMAKE_COMMAND} -DOUT=${WXQVO_BITMAPS_INC}
          -DWORK=${CMAKE_BINARY_DIR}/generated/bitmaps -P ${WXQVO_BITMAPS_SCRIPT}
  DEPENDS ${WXQVO_BITMAPS_SCRIPT}
  COMMENT "Making the embedded pictures of the main window"
  VERBATIM)
add_custom_target(wxqvo_bitmaps DEPENDS ${WXQVO_BITMAPS_INC})
add_dependencies(wxqvo_mainframe wxqvo_bitmaps)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/mainframe/wxQvoBaseFrame_bitmaps.cpp
  PROPERTIES OBJECT_DEPENDS ${WXQVO_BITMAPS_INC})
