# Interface languages, help book and update server.
#
# - Every resources/locale/<lang>/wxqv.po is compiled with msgfmt into
#   <program folder>/locale/<lang>/wxqv.mo. The toolkit's own catalog for
#   that language ("wxstd") is Debian's wxstd-3.2.mo when installed, else a
#   wxstd.po beside our catalog.
# - The HTML help book in resources/help is zipped as wxQVOHelp.htb next to
#   the program.
# - WXQVO_UPDATE_SERVER: host[:port] of the server asked for the latest
#   version. Empty by default: no address is built in, and the check then
#   reports that no server is configured. The environment variable of the
#   same name overrides it at run time.

set(WXQVO_UPDATE_SERVER "" CACHE STRING "Update server (host or host:port) asked for the latest version")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/core/wxQvoCheck4NewerVersion.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "WXQVO_UPDATE_SERVER=\"${WXQVO_UPDATE_SERVER}\"")

if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  set(WXQVO_RUNTIME_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
  set(WXQVO_RUNTIME_DIR ${CMAKE_BINARY_DIR})
endif()

find_program(WXQVO_MSGFMT msgfmt REQUIRED)

set(wxqvo_i18n_outputs "")
file(GLOB wxqvo_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/locale/*/wxqv.po)
foreach(po ${wxqvo_po_files})
  get_filename_component(lang_dir ${po} DIRECTORY)
  get_filename_component(lang ${lang_dir} NAME)
  set(out_dir ${WXQVO_RUNTIME_DIR}/locale/${lang})
  add_custom_command(
    OUTPUT ${out_dir}/wxqv.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${WXQVO_MSGFMT} --check -o ${out_dir}/wxqv.mo ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} catalog"
    VERBATIM)
  list(APPEND wxqvo_i18n_outputs ${out_dir}/wxqv.mo)

  set(system_wxstd /usr/share/locale/${lang}/LC_MESSAGES/wxstd-3.2.mo)
  if(EXISTS ${system_wxstd})
    add_custom_command(
      OUTPUT ${out_dir}/wxstd.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${system_wxstd} ${out_dir}/wxstd.mo
      DEPENDS ${system_wxstd}
      COMMENT "Copying the toolkit's ${lang} catalog"
      VERBATIM)
    list(APPEND wxqvo_i18n_outputs ${out_dir}/wxstd.mo)
  elseif(EXISTS ${lang_dir}/wxstd.po)
    add_custom_command(
      OUTPUT ${out_dir}/wxstd.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${WXQVO_MSGFMT} --check -o ${out_dir}/wxstd.mo ${lang_dir}/wxstd.po
      DEPENDS ${lang_dir}/wxstd.po
      COMMENT "Compiling the toolkit's ${lang} catalog"
      VERBATIM)
    list(APPEND wxqvo_i18n_outputs ${out_dir}/wxstd.mo)
  endif()
endforeach()

# The help book: every file of resources/help, zipped flat.
file(GLOB wxqvo_help_files CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/resources/help/*.hhp
  ${CMAKE_SOURCE_DIR}/resources/help/*.hhc
  ${CMAKE_SOURCE_DIR}/resources/help/*.hhk
  ${CMAKE_SOURCE_DIR}/resources/help/*.html
  ${CMAKE_SOURCE_DIR}/resources/help/*.css
  ${CMAKE_SOURCE_DIR}/resources/help/*.png)
if(wxqvo_help_files)
  set(wxqvo_help_names "")
  foreach(f ${wxqvo_help_files})
    get_filename_component(n ${f} NAME)
    list(APPEND wxqvo_help_names ${n})
  endforeach()
  set(WXQVO_HELP_BOOK ${WXQVO_RUNTIME_DIR}/wxQVOHelp.htb)
  add_custom_command(
    OUTPUT ${WXQVO_HELP_BOOK}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${WXQVO_HELP_BOOK}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${WXQVO_HELP_BOOK} --format=zip ${wxqvo_help_names}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help
    DEPENDS ${wxqvo_help_files}
    COMMENT "Zipping the help book"
    VERBATIM)
  list(APPEND wxqvo_i18n_outputs ${WXQVO_HELP_BOOK})
endif()

add_custom_target(wxqvo_i18n ALL DEPENDS ${wxqvo_i18n_outputs})
add_dependencies(wxQVO wxqvo_i18n)

# `cmake --build <dir> --target wxqvo_pot` extracts every marked text of src/
# into <dir>/wxqv.pot, and `--target wxqvo_po_merge` merges that template into
# each catalog (new texts arrive untranslated; msgmerge keeps the others).
find_program(WXQVO_XGETTEXT xgettext)
find_program(WXQVO_MSGMERGE msgmerge)
if(WXQVO_XGETTEXT AND WXQVO_MSGMERGE)
  file(GLOB_RECURSE wxqvo_marked_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.inc)
  # The marking keywords are data shared with scripts/de-missing.sh, which
  # the catalog test runs.
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/i18n-keywords.txt wxqvo_keyword_lines REGEX "^[^#]")
  set(wxqvo_keyword_args "")
  foreach(k ${wxqvo_keyword_lines})
    string(STRIP "${k}" k)
    if(k)
      list(APPEND wxqvo_keyword_args --keyword=${k})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/i18n-keywords.txt)
  add_custom_target(wxqvo_pot
    COMMAND ${WXQVO_XGETTEXT} --from-code=UTF-8 -C ${wxqvo_keyword_args}
            --no-location --sort-output --package-name=wxQVO
            -o ${CMAKE_BINARY_DIR}/wxqv.pot ${wxqvo_marked_sources}
    COMMENT "Extracting the marked texts into wxqv.pot"
    VERBATIM)
  add_custom_target(wxqvo_po_merge DEPENDS wxqvo_pot)
  foreach(po ${wxqvo_po_files})
    add_custom_command(TARGET wxqvo_po_merge POST_BUILD
      COMMAND ${WXQVO_MSGMERGE} --quiet --update --backup=none --no-location --sort-output
              ${po} ${CMAKE_BINARY_DIR}/wxqv.pot
      VERBATIM)
  endforeach()
endif()
