wxqvo_add_test(test_filelog
  SOURCES FileLogTest.cpp ${CMAKE_SOURCE_DIR}/src/core/wxQvLog.cpp
  LIBS wxqvo_platform
)

# Routing of records with the real application object and main frame.
wxqvo_add_test(test_filelog_routing
  SOURCES FileLogRoutingTest.cpp
  OWN_MAIN
)
if(COMMAND wxqvo_add_version_record)
  wxqvo_add_version_record(test_filelog_routing)
endif()
