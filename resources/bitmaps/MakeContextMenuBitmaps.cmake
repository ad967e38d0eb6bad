# Makes the three pictures of the context menus (add, copy, write) from the
# same public-domain Tango icon theme as the other program pictures, as XPM
# icon data, and writes them as byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeContextMenuBitmaps.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TangoPictures.cmake)

# Picture name and its source picture, in table order.
set(names add copy write)
set(sources actions/list-add.png actions/edit-copy.png actions/document-save.png)

set(out "// Made at build time from the Tango icon theme; do not edit.\n")
set(entries "")
foreach(i RANGE 2)
  list(GET names ${i} name)
  list(GET sources ${i} src)
  make(ctx_${name}.xpm ${T16}/${src} -resize 16x16 XPM:)
  append_byte_array(out kCtxBitmap${i} ${WORK}/ctx_${name}.xpm)
  string(APPEND entries "    {\"${name}\", kCtxBitmap${i}, sizeof kCtxBitmap${i}},\n")
endforeach()
string(APPEND out "static const CtxEmbeddedBitmap kCtxEmbeddedBitmaps[] = {\n${entries}};\n")
file(WRITE ${OUT} "${out}")
