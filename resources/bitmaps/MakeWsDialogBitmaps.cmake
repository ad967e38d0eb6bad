# Makes the five button pictures of the workspace dialogs from the same
# public-domain Tango icon theme as the main window's, and writes them as
# byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeWsDialogBitmaps.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TangoPictures.cmake)

# Resource name and its source picture, in registration order.
set(names down edit edit_add edit_remove up)
set(sources actions/go-down.png apps/accessories-text-editor.png actions/list-add.png
    actions/list-remove.png actions/go-up.png)

set(out "// Made at build time from the Tango icon theme; do not edit.\n")
set(entries "")
foreach(i RANGE 4)
  list(GET names ${i} name)
  list(GET sources ${i} src)
  make(ws_${name}.png ${T16}/${src} -resize 16x16 PNG32:)
  append_byte_array(out kWsBitmap${i} ${WORK}/ws_${name}.png)
  string(APPEND entries "    {\"${name}\", kWsBitmap${i}, sizeof kWsBitmap${i}},\n")
endforeach()
string(APPEND out "static const WsEmbeddedBitmap kWsEmbeddedBitmaps[] = {\n${entries}};\n")
file(WRITE ${OUT} "${out}")
