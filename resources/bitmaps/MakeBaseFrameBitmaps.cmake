# Makes the main window's embedded pictures from the public-domain Tango
# icon theme (Debian package tango-icon-theme) and writes them, with the
# resource document that names them, as byte arrays into one C++ include.
#
#   cmake -DOUT=<file.inc> -DWORK=<folder> [-DTANGO=<theme folder>]
#         [-DCONVERT=/usr/bin/convert] -P MakeBaseFrameBitmaps.cmake
#
# Every picture is 16 x 16 (the program picture 64 x 64) in the format its
# file name says; "fileopen" is a JPEG and "UT16x16" a 24-bit BMP.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TangoPictures.cmake)

# Opaque formats are flattened onto the toolbars' light background.
set(BG "#f2f2f2")
set(BLUE "#204a87")

# A picture with a small badge (a second icon, 10 x 10) in its lower right.
function(badged file base badge)
  make(${file} ${base} -background none -gravity southeast
       "(" ${badge} -resize 10x10 ")" -composite PNG32:)
endfunction()

# Resource name | file name | how it is made. Order: registration order.
make(1downarrow.png ${T16}/actions/go-up.png PNG32:)
make(1downarrow1.png ${T16}/actions/go-down.png PNG32:)
make(3downarrow.png ${T16}/actions/go-bottom.png PNG32:)
make(3uparrow.png ${T16}/actions/go-top.png PNG32:)
make(Help.png ${T16}/apps/help-browser.png PNG32:)
make(UT16x16.bmp ${T16}/categories/applications-development.png -background ${BG}
     -flatten -type TrueColor BMP3:)
make("Zoom in.png" ${T16}/actions/system-search.png -fill none -stroke ${BLUE} -strokewidth 1.6
     -draw "line 3.5,6.5 9.5,6.5" -draw "line 6.5,3.5 6.5,9.5" PNG32:)
make("Zoom out.png" ${T16}/actions/system-search.png -fill none -stroke ${BLUE} -strokewidth 1.6
     -draw "line 3.5,6.5 9.5,6.5" PNG32:)
make(button_cancel.png ${T16}/actions/gtk-cancel.png PNG32:)
make(configure.png ${T16}/categories/preferences-system.png PNG32:)
make(connect_established.png ${T16}/status/connect_established.png PNG32:)
make(connect_no.png ${T16}/status/connect_no.png PNG32:)
make(control-pause.png ${T16}/actions/media-playback-pause.png PNG32:)
make(cross-button.png ${T16}/actions/media-playback-stop.png PNG32:)
badged(db_add.png ${T16}/devices/drive-harddisk.png ${T16}/actions/list-add.png)
badged(db_remove.png ${T16}/devices/drive-harddisk.png ${T16}/actions/list-remove.png)
badged(db_update.png ${T16}/devices/drive-harddisk.png ${T16}/actions/view-refresh.png)
make(fileexport.png ${T16}/actions/document-save-as.png PNG32:)
make(fileopen.jpg ${T16}/actions/document-open.png -background ${BG} -flatten -quality 95 JPEG:)
make(first_letter_upper.png -size 16x16 xc:none -font DejaVu-Sans-Bold -pointsize 11
     -fill ${BLUE} -gravity center -annotate +0+0 "Aa" PNG32:)
make(flag.png ${T16}/apps/preferences-desktop-locale.png PNG32:)
make(icq_online.png ${T16}/apps/system-users.png PNG32:)
make(perspective_16.png ${T16}/apps/preferences-system-windows.png PNG32:)
make(reload.png ${T16}/actions/view-refresh.png PNG32:)
make(resizecol.png -size 16x16 xc:none -fill ${BLUE} -stroke ${BLUE}
     -draw "line 3,8 12,8" -draw "polygon 1,8 5,4 5,12" -draw "polygon 14,8 10,4 10,12"
     -stroke "#888a85" -draw "line 0,1 0,14" -draw "line 15,1 15,14" PNG32:)
make(resizerow.png -size 16x16 xc:none -fill ${BLUE} -stroke ${BLUE}
     -draw "line 8,3 8,12" -draw "polygon 8,1 4,5 12,5" -draw "polygon 8,14 4,10 12,10"
     -stroke "#888a85" -draw "line 1,0 14,0" -draw "line 1,15 14,15" PNG32:)
make(rotate.png ${T16}/actions/edit-undo.png PNG32:)
make(rotate_cw.png ${T16}/actions/edit-redo.png PNG32:)
make(sc_reload.png ${T16}/actions/reload_all_tabs.png PNG32:)
make(sc_saveastemplate.png ${T16}/actions/document-save.png PNG32:)
make(wxQVOi.png ${T32}/devices/camera-photo.png -filter Lanczos -resize 64x64 -background none
     -gravity southeast "(" ${T32}/actions/system-search.png -resize 36x36 ")" -composite
     -extent 64x64 PNG32:)

set(names 1downarrow 1downarrow1 3downarrow 3uparrow Help UT16x16 "Zoom in" "Zoom out"
    button_cancel configure connect_established connect_no control-pause cross-button
    db_add db_remove db_update fileexport fileopen first_letter_upper flag icq_online
    perspective_16 reload resizecol resizerow rotate rotate_cw sc_reload sc_saveastemplate wxQVOi)
set(files 1downarrow.png 1downarrow1.png 3downarrow.png 3uparrow.png Help.png UT16x16.bmp
    "Zoom in.png" "Zoom out.png" button_cancel.png configure.png connect_established.png
    connect_no.png control-pause.png cross-button.png db_add.png db_remove.png db_update.png
    fileexport.png fileopen.jpg first_letter_upper.png flag.png icq_online.png
    perspective_16.png reload.png resizecol.png resizerow.png rotate.png rotate_cw.png
    sc_reload.png sc_saveastemplate.png wxQVOi.png)

set(out "// Made at build time from the Tango icon theme; do not edit.\n")
set(entries "")
list(LENGTH names count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET names ${i} name)
  list(GET files ${i} fname)
  append_byte_array(out kBitmap${i} ${WORK}/${fname})
  if(fname MATCHES "\\.jpg$")
    set(mime "image/jpeg")
  elseif(fname MATCHES "\\.bmp$")
    set(mime "image/bmp")
  else()
    set(mime "image/png")
  endif()
  string(APPEND entries "    {\"${name}\", \"${fname}\", \"${mime}\", kBitmap${i}, sizeof kBitmap${i}},\n")
endforeach()
string(APPEND out "static const EmbeddedBitmap kEmbeddedBitmaps[] = {\n${entries}};\n")
file(WRITE ${OUT} "${out}")
