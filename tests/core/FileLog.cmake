wxqvo_add_test(test_filelog
  SOURCES FileLogTest.cpp
  LIBS wxqvo_core wxqvo_platform
)
