# Closing the real main frame (the close box, Exit, the session-end signal)
# while it works inside a nested event loop, and the end of the session
# during the start-up.
wxqvo_add_test(test_mainframe_close_during_work
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/AppTestMain.cpp CloseDuringWorkTest.cpp
  OWN_MAIN NEEDS_EXE
)
wxqvo_add_version_record(test_mainframe_close_during_work)
