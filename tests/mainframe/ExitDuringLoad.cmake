# The built program started and ended again and again: Exit while a big
# image loads, and the display going away around the start.
wxqvo_add_test(test_mainframe_exit_during_load SOURCES ExitDuringLoadTest.cpp NEEDS_EXE)
