# The language set-up and command on the real application object and main
# frame: a German start shows German menus; the command stores the choice.
wxqvo_add_test(test_language_frame
  SOURCES LanguageFrameTest.cpp
  OWN_MAIN
)
target_compile_definitions(test_language_frame PRIVATE WXQVO_BUILD_LOCALE_DIR="${WXQVO_RUNTIME_DIR}/locale")
add_dependencies(test_language_frame wxqvo_i18n)

# The update check, help and tip on the real main frame.
wxqvo_add_test(test_update_frame
  SOURCES UpdateFrameTest.cpp
  OWN_MAIN
)
target_compile_definitions(test_update_frame PRIVATE WXQVO_BUILD_HELP_BOOK="${WXQVO_RUNTIME_DIR}/wxQVOHelp.htb")
add_dependencies(test_update_frame wxqvo_i18n)
