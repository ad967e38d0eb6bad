# Crash report: a child process crashes and leaves its compressed report.
wxqvo_add_test(test_crash
  SOURCES CrashTest.cpp
  OWN_MAIN
)
