wxqvo_add_test(test_platform
  SOURCES PlatformTest.cpp
  LIBS wxqvo_platform
)
