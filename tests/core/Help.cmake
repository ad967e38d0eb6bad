# Help: install folder, locale folder and help book paths; the book itself.
wxqvo_add_test(test_help
  SOURCES HelpTest.cpp
)
target_compile_definitions(test_help PRIVATE WXQVO_BUILD_HELP_BOOK="${WXQVO_RUNTIME_DIR}/wxQVOHelp.htb")
add_dependencies(test_help wxqvo_i18n)
