wxqvo_add_test(test_workspace_entry
  SOURCES WorkspaceEntryTest.cpp ${CMAKE_SOURCE_DIR}/src/workspace/WorkspaceEntry.cpp
  LIBS wxqvo_platform
)
