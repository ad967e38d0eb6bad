# Update check against a server on 127.0.0.1 started by the test.
wxqvo_add_test(test_update
  SOURCES UpdateTest.cpp
)
target_compile_definitions(test_update PRIVATE WXQVO_BUILT_IN_SERVER="${WXQVO_UPDATE_SERVER}")
