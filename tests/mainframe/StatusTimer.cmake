wxqvo_add_test(test_testpage_args
  SOURCES StatusTimerTestPageArgsTest.cpp ${CMAKE_SOURCE_DIR}/src/mainframe/wxQvTestPage.cpp
  LIBS wxqvo_platform
)
