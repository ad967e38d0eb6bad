# Tests of the file browser and image view.
wxqvo_add_test(test_browser_logic
  SOURCES FilesListingTest.cpp ImageViewTest.cpp
)
