wxqvo_add_test(test_mainframe_bitmaps
  SOURCES BitmapsTest.cpp
)
