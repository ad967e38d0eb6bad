wxqvo_add_test(test_findbar_logic
  SOURCES FindBarLogicTest.cpp ${CMAKE_SOURCE_DIR}/src/mainframe/wxQvSearch.cpp
  LIBS wxqvo_platform
)
