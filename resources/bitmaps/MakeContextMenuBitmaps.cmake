# Makes the three pictures of the context menus (add, copy, write) from the
# same public-domain Tango icon theme as the other program pictures, as XPM
# icon data, and writes them as byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeContextMenuBitmaps.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TangoPictures.cmake)

# Picture name and its source picture, in table order.
write_embedded_pictures(ctx Ctx xpm XPM
  NAMES add copy write
  SOURCES actions/list-add.png actions/edit-copy.png actions/document-save.png)
