wxqvo_add_test(test_core
  SOURCES SmokeTest.cpp
)
