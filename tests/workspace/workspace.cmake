# Workspace files, the Workspace page and the keywords tree. The sources
# under test are compiled in directly, so these programs do not depend on
# the rest of the program building.
set(WS_SRC ${CMAKE_SOURCE_DIR}/src/workspace)
set(WS_PLAIN
  ${WS_SRC}/WorkspaceEntry.cpp
  ${WS_SRC}/wxQvWsIniFile.cpp
  ${WS_SRC}/wxQvWsPropGridSetup.cpp
  ${WS_SRC}/wxQvWsTextProperty.cpp
  ${WS_SRC}/wxQvMetadataPropGridWorkspace.cpp
  ${WS_SRC}/wxQvWsKeywords.cpp
  ${CMAKE_SOURCE_DIR}/src/metadata/MetaAnswerLines.cpp
  ${CMAKE_SOURCE_DIR}/src/exiftool/EtTagNames.cpp)

foreach(ws_test ini:WsIniFileTest page:WsPageTest values:WsValuesTest keywords:WsKeywordsTest)
  string(REPLACE ":" ";" ws_parts ${ws_test})
  list(GET ws_parts 0 ws_name)
  list(GET ws_parts 1 ws_file)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${ws_file}.cpp)
    wxqvo_add_test(test_workspace_${ws_name}
      SOURCES ${ws_file}.cpp ${WS_PLAIN}
      LIBS wxqvo_platform)
  endif()
endforeach()

# The workspace members of the real main window (needs the whole program).
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/WsFrameTest.cpp)
  wxqvo_add_test(test_workspace_frame SOURCES WsFrameTest.cpp)
endif()
