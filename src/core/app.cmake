# Nothing in the entry point refers to the application object by name (it
# registers itself from core/wxQVO.cpp), so the linker would leave it out of
# the program library: ask for it explicitly.
target_link_options(wxQVO PRIVATE "LINKER:--undefined=_Z11wxCreateAppv")
