# The German catalog against the sources: every text marked for translation
# in src/ has a German entry that is not fuzzy, and msgfmt --check passes.
# On failure the output lists the missing texts as PO entries.
add_test(NAME Catalog.GermanCoversEveryMarkedText
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/de-missing.sh ${CMAKE_SOURCE_DIR}/resources/locale/de/wxqv.po)
set_tests_properties(Catalog.GermanCoversEveryMarkedText PROPERTIES TIMEOUT 120)
