wxqvo_add_test(test_workspace_entry
  SOURCES WorkspaceEntryTest.cpp
  LIBS wxqvo_workspace wxqvo_platform
)
