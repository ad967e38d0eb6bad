wxqvo_add_test(test_updateui_rules
  SOURCES UpdateUiRulesTest.cpp ${CMAKE_SOURCE_DIR}/src/mainframe/wxQvUpdateUiRules.cpp
  LIBS wxqvo_platform
)
