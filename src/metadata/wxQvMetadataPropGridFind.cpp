// The grid search of the find bar over the EXIF, XMP, IPTC, All and
// Workspace pages.
#include "mainframe/MyFrame.h"
#include "metadata/MetaPropGridFill.h"

bool MyFrame::DoFindInPropGrid() {
    return MetaFindInPropGrid(m_findGrid, m_findText, m_bMatchCase,
                              static_cast<int>(m_findIndex), m_gridHits);
}
