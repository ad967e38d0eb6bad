# The tag database: its plain logic on real SQLite files, and the "ET DB"
# page, its commands and the import on the real main frame.
wxqvo_add_test(test_tagdb_plain SOURCES TagDbTest.cpp)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/TagDbFrameTest.cpp)
  wxqvo_add_test(test_tagdb_frame SOURCES TagDbFrameTest.cpp TagXmlFrameTest.cpp TagSearchInputTest.cpp OWN_MAIN)
endif()
wxqvo_add_test(test_tagdb_xml SOURCES TagXmlImportTest.cpp)
