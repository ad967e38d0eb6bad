# What the picture scripts share: where the Tango icon theme and ImageMagick
# are (TANGO and CONVERT may be given), the check that the theme is there,
# the maker of one picture in WORK, and the writer of one picture as a C++
# byte array.
if(NOT TANGO)
  set(TANGO /usr/share/icons/Tango)
endif()
if(NOT CONVERT)
  set(CONVERT /usr/bin/convert)
endif()
set(T16 ${TANGO}/16x16)
set(T32 ${TANGO}/32x32)
if(NOT EXISTS ${T16}/actions/document-open.png)
  message(FATAL_ERROR "The Tango icon theme is missing (${TANGO}); install the Debian package tango-icon-theme")
endif()
file(MAKE_DIRECTORY ${WORK})

# make(<file> <convert arguments...>): one picture, WORK/<file>.
# The last argument names the output format (PNG32, JPEG, BMP3).
function(make file)
  set(args ${ARGN})
  list(POP_BACK args format)
  execute_process(COMMAND ${CONVERT} ${args} ${format}${WORK}/${file}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "cannot make ${file}: ${err}")
  endif()
endfunction()

# append_byte_array(<out variable> <array name> <file>): appends the C++
# definition "static const unsigned char NAME[size] = {...};" of the file's
# bytes to the text in the out variable.
function(append_byte_array out_var array file)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n    " bytes "${bytes}")
  set(${out_var} "${${out_var}}static const unsigned char ${array}[${size}] = {\n    ${bytes}\n};\n" PARENT_SCOPE)
endfunction()

# write_embedded_pictures(<prefix> <type> <extension> <format> NAMES <names...>
#                         SOURCES <16x16 theme pictures...>): makes each
# source at 16x16 in <format> (WORK/<prefix>_<name>.<extension>) and writes
# OUT: the byte arrays k<Type>Bitmap<i> and the table "static const
# <Type>EmbeddedBitmap k<Type>EmbeddedBitmaps[]" of {name, bytes, size}, in
# the order given.
function(write_embedded_pictures prefix type extension format)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "NAMES;SOURCES")
  set(out "// Made at build time from the Tango icon theme; do not edit.\n")
  set(entries "")
  set(i 0)
  foreach(name src IN ZIP_LISTS arg_NAMES arg_SOURCES)
    make(${prefix}_${name}.${extension} ${T16}/${src} -resize 16x16 ${format}:)
    append_byte_array(out k${type}Bitmap${i} ${WORK}/${prefix}_${name}.${extension})
    string(APPEND entries "    {\"${name}\", k${type}Bitmap${i}, sizeof k${type}Bitmap${i}},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND out "static const ${type}EmbeddedBitmap k${type}EmbeddedBitmaps[] = {\n${entries}};\n")
  file(WRITE ${OUT} "${out}")
endfunction()
