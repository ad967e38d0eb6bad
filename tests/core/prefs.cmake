wxqvo_add_test(test_core_prefs
  SOURCES IniPrefsTest.cpp
  LIBS wxqvo_core wxqvo_platform
)
