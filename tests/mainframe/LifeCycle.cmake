# The real main frame under the real application object, and the built
# program started and closed as a user would.
wxqvo_add_test(test_mainframe_lifecycle
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/AppTestMain.cpp LifeCycleTest.cpp
  OWN_MAIN NEEDS_EXE
)
wxqvo_add_version_record(test_mainframe_lifecycle)
