# The real application object, its start-up and its files.
wxqvo_add_test(test_core_app
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/AppTestMain.cpp AppTest.cpp
  OWN_MAIN NEEDS_EXE
)
target_compile_definitions(test_core_app PRIVATE WXQVO_OBJCOPY="${CMAKE_OBJCOPY}")
# Its own executable carries the version record, as the program's does.
wxqvo_add_version_record(test_core_app)
