wxqvo_add_test(test_platform
  SOURCES PlatformTest.cpp ReplaceFileTest.cpp
  LIBS wxqvo_platform
)
