# Tests of the file browser and image view.
wxqvo_add_test(test_browser_logic
  SOURCES FilesListingTest.cpp FileTypeIconsTest.cpp FolderTreeCtrlTest.cpp ImageViewTest.cpp
    ListCellCutTest.cpp
)

# The browser on the real main frame under the real application object.
wxqvo_add_test(test_browser_frame
  SOURCES BrowserFrameTest.cpp
  OWN_MAIN
)
