# The main window's embedded pictures: made at build time from the Tango
# icon theme into a generated include of src/mainframe/wxQvoBaseFrame_bitmaps.cpp.
wxqvo_embed_pictures(mainframe wxQvoBaseFrame_bitmaps
  ${CMAKE_SOURCE_DIR}/resources/bitmaps/MakeBaseFrameBitmaps.cmake
  ${CMAKE_SOURCE_DIR}/src/mainframe/wxQvoBaseFrame_bitmaps.cpp
  "Making the embedded pictures of the main window")
