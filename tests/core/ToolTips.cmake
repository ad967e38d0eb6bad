# The tooltip switch on the real start-up: the preference read from the
# preferences file reaches every window GTK shows, the main window's and a
# dialog's, and switching it back on in the Options dialog.
wxqvo_add_test(test_core_tooltips
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/AppTestMain.cpp ToolTipsTest.cpp
  OWN_MAIN
)
wxqvo_add_version_record(test_core_tooltips)
