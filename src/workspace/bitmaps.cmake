# The button pictures of the workspace dialogs: made at build time from the
# Tango icon theme into a generated include of src/workspace/WsDialogBitmaps.cpp.
wxqvo_embed_pictures(workspace WsDialogBitmaps
  ${CMAKE_SOURCE_DIR}/resources/bitmaps/MakeWsDialogBitmaps.cmake
  ${CMAKE_SOURCE_DIR}/src/workspace/WsDialogBitmaps.cpp
  "Making the button pictures of the workspace dialogs")
