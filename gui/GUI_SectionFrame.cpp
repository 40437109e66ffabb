/*
 * Draws a sunken styled panel and, at every show, applies the #Frame border sheet returned by
 * HDRShellServices::ReplaceCodes, but only when it has changed.
 */
#include "gui/GUI_SectionFrame.h"

#include "gui/hdrshellservices.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace GUI
{

CSectionFrame::CSectionFrame(QWidget* parent) : QFrame(parent)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(option.direction, rect(), rect()));
    // The #Frame selector matches this name, so child widgets with other names keep their own
    // border.
    setObjectName("Frame");
}

CSectionFrame::~CSectionFrame() = default;

void CSectionFrame::showEvent(QShowEvent* event)
{
    const QString sheet =
        HDRShellServices::ReplaceCodes("#Frame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

} // namespace GUI
