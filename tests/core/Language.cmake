# Interface languages: installation language, language folders, catalogs,
# the language dialog.
wxqvo_add_test(test_language
  SOURCES LanguageTest.cpp
)
target_compile_definitions(test_language PRIVATE WXQVO_BUILD_LOCALE_DIR="${WXQVO_RUNTIME_DIR}/locale")
add_dependencies(test_language wxqvo_i18n)
