# The metadata pages. Their plain parts (and the two sources they read) are
# compiled in directly, so these tests need none of the windows' code.
set(_meta_plain
  ${CMAKE_SOURCE_DIR}/src/metadata/MetaAnswerLines.cpp
  ${CMAKE_SOURCE_DIR}/src/metadata/MetaPageRows.cpp
  ${CMAKE_SOURCE_DIR}/src/metadata/MetaPropGridFill.cpp
  ${CMAKE_SOURCE_DIR}/src/workspace/WorkspaceEntry.cpp
  ${CMAKE_SOURCE_DIR}/src/core/wxQvoPrefs.cpp)
wxqvo_add_test(test_metadata_lines
  SOURCES MetaAnswerLinesTest.cpp ${_meta_plain}
  LIBS wxqvo_platform
)
wxqvo_add_test(test_metadata_rows
  SOURCES MetaPageRowsTest.cpp MetaTestAnswers.cpp ${_meta_plain}
  LIBS wxqvo_platform
)
wxqvo_add_test(test_metadata_grids
  SOURCES MetaPropGridTest.cpp MetaTestAnswers.cpp ${_meta_plain}
    ${CMAKE_SOURCE_DIR}/src/metadata/MetaGridManager.cpp
  LIBS wxqvo_platform
)
# The same pages through the main frame's members (the whole program library).
wxqvo_add_test(test_metadata_frame
  SOURCES MetaFrameTest.cpp MetaTestAnswers.cpp
)
# What the Write button and the Cleanup page hand to ExifTool.
wxqvo_add_test(test_metadata_change_args
  SOURCES MetaChangeArgsTest.cpp
    ${CMAKE_SOURCE_DIR}/src/metadata/MetaWriteArgs.cpp
    ${CMAKE_SOURCE_DIR}/src/metadata/MetaDeleteArgs.cpp
    ${CMAKE_SOURCE_DIR}/src/exiftool/EtArgs.cpp
    ${CMAKE_SOURCE_DIR}/src/exiftool/EtRunOnce.cpp
    ${CMAKE_SOURCE_DIR}/src/exiftool/EtWritableTags.cpp
    ${CMAKE_SOURCE_DIR}/src/exiftool/EtTagNames.cpp
    ${CMAKE_SOURCE_DIR}/src/workspace/WorkspaceEntry.cpp
    ${CMAKE_SOURCE_DIR}/src/workspace/wxQvWsPropGridSetup.cpp
    ${CMAKE_SOURCE_DIR}/src/workspace/wxQvWsTextProperty.cpp
    ${CMAKE_SOURCE_DIR}/src/workspace/wxQvWsIniFile.cpp
    ${CMAKE_SOURCE_DIR}/src/workspace/wxQvMetadataPropGridWorkspace.cpp
    ${CMAKE_SOURCE_DIR}/src/metadata/MetaAnswerLines.cpp
  LIBS wxqvo_platform
)
# Write, Cleanup and the HTML dump on the real main frame, with the real ExifTool.
wxqvo_add_test(test_metadata_change_frame
  SOURCES ChangeFrameTest.cpp
  OWN_MAIN
)
# The "..." dialog of the Workspace page's text rows on the real main frame.
wxqvo_add_test(test_metadata_text_dialog
  SOURCES TextDialogFrameTest.cpp
  OWN_MAIN
)
# A Write and a Delete each ask the stay-open ExifTool about the changed file once.
wxqvo_add_test(test_metadata_change_query
  SOURCES ChangeQueryTest.cpp
  OWN_MAIN
)
