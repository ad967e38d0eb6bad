# The stored geometry of the Workspace Manager, the entry editors and the
# entry details, opened from the real main frame with hostile stored values.
wxqvo_add_test(test_workspace_geometry
  SOURCES WsGeometryTest.cpp WsManagerTestMain.cpp
  OWN_MAIN)
