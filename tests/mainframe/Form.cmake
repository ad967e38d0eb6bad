wxqvo_add_test(test_mainframe_form
  SOURCES FormTest.cpp DispatchTest.cpp
)
