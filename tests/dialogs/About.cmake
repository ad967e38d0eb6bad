# The About dialog: its texts as plain functions, and the dialog itself on
# the real application object and main frame.
wxqvo_add_test(test_dialogs_about_texts
  SOURCES AboutTextsTest.cpp ${CMAKE_SOURCE_DIR}/src/dialogs/AboutTexts.cpp
  LIBS wxqvo_platform
)
wxqvo_add_test(test_dialogs_about
  SOURCES AboutDlgTest.cpp
  OWN_MAIN
)
# The dialog's build date comes from the executable's version record.
wxqvo_add_version_record(test_dialogs_about)
