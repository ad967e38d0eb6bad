wxqvo_add_test(test_platform
  SOURCES PlatformTest.cpp ReplaceFileTest.cpp SessionSignalsTest.cpp LongRunWrapTest.cpp
  LIBS wxqvo_platform
)
