# Makes the five button pictures of the workspace dialogs from the same
# public-domain Tango icon theme as the main window's, and writes them as
# byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeWsDialogBitmaps.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TangoPictures.cmake)

# Resource name and its source picture, in registration order.
write_embedded_pictures(ws Ws png PNG32
  NAMES down edit edit_add edit_remove up
  SOURCES actions/go-down.png apps/accessories-text-editor.png actions/list-add.png
          actions/list-remove.png actions/go-up.png)
