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
