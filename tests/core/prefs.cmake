wxqvo_add_test(test_core_prefs
  SOURCES IniPrefsTest.cpp
)
