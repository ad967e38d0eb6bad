# The version record of the executable: after linking, an ELF section
# ".wxqvo_version" is added to the program holding its fixed file version,
# the translation pair, the string table and the link time. wxFileVersion
# reads it back from /proc/self/exe.
#
# This file is both the build fragment (included by the top-level
# CMakeLists.txt) and, run with "cmake -P", the script that writes the
# record text.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: OUT, VMAJOR, VMINOR, VBUILD, VREV given with -D.
  math(EXPR ms "(${VMAJOR} << 16) | ${VMINOR}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR ls "(${VBUILD} << 16) | ${VREV}" OUTPUT_FORMAT HEXADECIMAL)
  string(TIMESTAMP now "%s" UTC)
  set(text "wxQVO version record 1\n")
  # signature, structure version, file MS/LS, product MS/LS, flags mask,
  # flags, OS (NT/Windows32), type (application), subtype, date MS/LS
  string(APPEND text "\\=0xFEEF04BD 0x10000 ${ms} ${ls} ${ms} ${ls} 0x3F 0x0 0x40004 0x1 0x0 0x0 0x0\n")
  string(APPEND text "\\VarFileInfo\\Translation=0x0409 0x0000\n")
  string(APPEND text "\\StringFileInfo\\04090000\\FileVersion=${VMAJOR}, ${VMINOR}, ${VBUILD}, ${VREV}\n")
  string(APPEND text "\\StringFileInfo\\04090000\\ProductVersion=${VMAJOR}, ${VMINOR}, ${VBUILD}, ${VREV}\n")
  string(APPEND text "\\LinkTime=${now}\n")
  file(WRITE "${OUT}" "${text}")
  return()
endif()

set(WXQVO_VERSION_RECORD_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
if(NOT CMAKE_OBJCOPY)
  find_program(CMAKE_OBJCOPY objcopy REQUIRED)
endif()

# wxqvo_add_version_record(target): gives an executable target the record
# (the program, and test programs that construct the real application
# object, whose constructor reads the record of its own executable).
function(wxqvo_add_version_record target)
  set(rec ${CMAKE_CURRENT_BINARY_DIR}/${target}.version-record)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOUT=${rec}
            -DVMAJOR=${PROJECT_VERSION_MAJOR} -DVMINOR=${PROJECT_VERSION_MINOR}
            -DVBUILD=${PROJECT_VERSION_PATCH} -DVREV=0
            -P ${WXQVO_VERSION_RECORD_SCRIPT}
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.wxqvo_version
            --add-section .wxqvo_version=${rec}
            --set-section-flags .wxqvo_version=noload,readonly
            $<TARGET_FILE:${target}>
    COMMENT "Adding the version record to ${target}"
    VERBATIM)
endfunction()

wxqvo_add_version_record(wxQVO)
