# Crash report: a child process crashes and leaves its compressed report.
wxqvo_add_test(test_crash
  SOURCES CrashTest.cpp ${CMAKE_SOURCE_DIR}/src/core/wxQvoDebugRprth.cpp
  LIBS wxqvo_platform
  OWN_MAIN
)
