# Update check against a server on 127.0.0.1 started by the test.
wxqvo_add_test(test_update
  SOURCES UpdateTest.cpp
)
