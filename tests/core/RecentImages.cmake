wxqvo_add_test(test_recentimages
  SOURCES RecentImagesTest.cpp ${CMAKE_SOURCE_DIR}/src/core/wxQvoFileHistory.cpp
  LIBS wxqvo_platform
)
