# The metadata pages. The preferences table is compiled in directly so that
# these tests do not depend on the rest of the core while it is being built.
set(_meta_libs wxqvo_metadata wxqvo_workspace wxqvo_platform)
set(_meta_prefs ${CMAKE_SOURCE_DIR}/src/core/wxQvoPrefs.cpp)
wxqvo_add_test(test_metadata_lines
  SOURCES MetaAnswerLinesTest.cpp ${_meta_prefs}
  LIBS ${_meta_libs}
)
wxqvo_add_test(test_metadata_rows
  SOURCES MetaPageRowsTest.cpp MetaTestAnswers.cpp ${_meta_prefs}
  LIBS ${_meta_libs}
)
