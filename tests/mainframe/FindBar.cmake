wxqvo_add_test(test_findbar_logic
  SOURCES FindBarLogicTest.cpp ${CMAKE_SOURCE_DIR}/src/mainframe/wxQvSearch.cpp
  LIBS wxqvo_platform
)

# The find bar, the update-UI rules, the status timer and the log pane on
# the real main frame (under the shared test main's plain application).
wxqvo_add_test(test_features_frame
  SOURCES FindBarFrameTest.cpp UpdateUiFrameTest.cpp StatusTimerFrameTest.cpp
 
)
