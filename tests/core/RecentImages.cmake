wxqvo_add_test(test_recentimages
  SOURCES RecentImagesTest.cpp
  LIBS wxqvo_core wxqvo_platform
)
