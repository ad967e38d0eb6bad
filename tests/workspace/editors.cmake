# The Workspace Manager, the entry editors, the entry details and the
# workspace commands: their plain decisions alone, and the dialogs on the
# real main frame under the real application object with the real ExifTool.
wxqvo_add_test(test_workspace_editlogic
  SOURCES WsEditLogicTest.cpp ${CMAKE_SOURCE_DIR}/src/workspace/WsEditLogic.cpp
          ${CMAKE_SOURCE_DIR}/src/exiftool/EtTagNames.cpp
          ${CMAKE_SOURCE_DIR}/src/workspace/WorkspaceEntry.cpp
  LIBS wxqvo_platform)

wxqvo_add_test(test_workspace_manager
  SOURCES WsManagerTest.cpp WsTestWriteTest.cpp WsUnsavedChangesTest.cpp WsManagerTestMain.cpp
  OWN_MAIN)
