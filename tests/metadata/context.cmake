# The context menus and their clipboard copies on the real main frame with
# the real ExifTool and the display's real clipboard.
wxqvo_add_test(test_metadata_context
  SOURCES ContextMenusTest.cpp ${CMAKE_SOURCE_DIR}/tests/workspace/WsManagerTestMain.cpp
  OWN_MAIN)
target_include_directories(test_metadata_context PRIVATE ${CMAKE_SOURCE_DIR}/tests/workspace)
