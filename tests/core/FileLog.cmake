wxqvo_add_test(test_filelog
  SOURCES FileLogTest.cpp ${CMAKE_SOURCE_DIR}/src/core/wxQvLog.cpp
  LIBS wxqvo_platform
)
