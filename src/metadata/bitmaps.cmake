# The pictures of the context menus: made at build time from the Tango icon
# theme into a generated include of src/metadata/ContextMenuBitmaps.cpp.
wxqvo_embed_pictures(metadata ContextMenuBitmaps
  ${CMAKE_SOURCE_DIR}/resources/bitmaps/MakeContextMenuBitmaps.cmake
  ${CMAKE_SOURCE_DIR}/src/metadata/ContextMenuBitmaps.cpp
  "Making the pictures of the context menus")
