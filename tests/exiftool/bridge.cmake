# The ExifTool bridge's plain classes, built from their sources alone so the
# tests do not wait for the rest of the program.
set(ET_PLAIN_SOURCES
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtArgs.cpp
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtOptions.cpp
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtChildProcess.cpp
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtRunOnce.cpp
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtLocate.cpp)

wxqvo_add_test(test_exiftool_plain
  SOURCES EtArgsTest.cpp EtChildTest.cpp EtRunOnceTest.cpp EtLocateTest.cpp ${ET_PLAIN_SOURCES}
  LIBS wxqvo_platform
)

# The bridge on the real main frame under the real application object.
wxqvo_add_test(test_exiftool_frame
  SOURCES EtFrameTest.cpp
  OWN_MAIN
)

# The path dialog and its chooser, answered through the toolkit's test hooks.
wxqvo_add_test(test_exiftool_dialog
  SOURCES EtPathDialogTest.cpp
)

# The lookup and version probe inside the real start-up: a hanging or
# warning ExifTool, a chosen file that cannot run.
wxqvo_add_test(test_exiftool_startup
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/AppTestMain.cpp EtStartUpTest.cpp
  OWN_MAIN NEEDS_EXE
)
wxqvo_add_version_record(test_exiftool_startup)
