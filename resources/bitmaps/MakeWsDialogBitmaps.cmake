# Makes the five button pictures of the workspace dialogs from the same
# public-domain Tango icon theme as the main window's, and writes them as
# byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeWsDialogBitmaps.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT TANGO)
  set(TANGO /usr/share/icons/Tango)
endif()
if(NOT CONVERT)
  set(CONVERT /usr/bin/convert)
endif()
set(T16 ${TANGO}/16x16)
if(NOT EXISTS ${T16}/actions/go-up.png)
  message(FATAL_ERROR "The Tango icon theme is missing (${TANGO}); install the Debian package tango-icon-theme")
endif()
file(MAKE_DIRECTORY ${WORK})

# Resource name and its source picture, in registration order.
set(names down edit edit_add edit_remove up)
set(sources actions/go-down.png apps/accessories-text-editor.png actions/list-add.png
    actions/list-remove.png actions/go-up.png)

set(out "// Made at build time from the Tango icon theme; do not edit.\n")
set(entries "")
foreach(i RANGE 4)
  list(GET names ${i} name)
  list(GET sources ${i} src)
  set(file ${WORK}/ws_${name}.png)
  execute_process(COMMAND ${CONVERT} ${T16}/${src} -resize 16x16 PNG32:${file}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${file})
    message(FATAL_ERROR "cannot make ${name}: ${err}")
  endif()
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n    " bytes "${bytes}")
  string(APPEND out "static const unsigned char kWsBitmap${i}[${size}] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", kWsBitmap${i}, sizeof kWsBitmap${i}},\n")
endforeach()
string(APPEND out "static const WsEmbeddedBitmap kWsEmbeddedBitmaps[] = {\n${entries}};\n")
file(WRITE ${OUT} "${out}")
