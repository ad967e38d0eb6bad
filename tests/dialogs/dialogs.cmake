# The Options dialog: its rules without a window, and the dialog itself on
# the real application object and main frame. The dialog program sends no
# keys or mouse events (its modal loops are ended from timers and through
# the toolkit's dialog hook), so it can share a display.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/OptionsPrefsTest.cpp)
  wxqvo_add_test(test_options_prefs SOURCES OptionsPrefsTest.cpp)
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/OptionsDialogTest.cpp)
  wxqvo_add_test(test_options_dialog SOURCES OptionsDialogTest.cpp OWN_MAIN)
endif()
