/*
 * Builds a group box whose first row is a clickable header with an arrow icon and a bold title; a
 * press on the header emits clicked, which toggles Collapse. Collapse shows or hides the widgets
 * in the hide list and zeroes or restores the margins of the registered layouts from a parallel
 * margins array. It also swaps the arrow icon and the bottom margin, then emits collapse.
 * EnableCollapse freezes the section open while remembering its state, and restores that state
 * when collapsing is re-enabled.
 */
#include "gui/hdrcollapsible.h"

#include "gui/hdrshellservices.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Both style strings pass through HDRShellServices::ReplaceCodes before use; the hover part is
// applied only while collapsing is enabled.
const char* const kTitleStyle = "QLabel { font-size: 11px; font-weight: bold; }";
const char* const kTitleHoverStyle = "QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";

QPixmap ArrowPixmap(const QString& name)
{
    // A name missing from the icon theme gives a null icon and so an empty pixmap.
    return QIcon::fromTheme(name).pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
}
} // namespace

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget* parent) : QWidget(parent) {}

HDRCollapsibleHeader::~HDRCollapsibleHeader() = default;

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button pressed on the header toggles the section.
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags) : QGroupBox(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(3);
    updateContentsMargins();

    auto* headerRow = new QHBoxLayout();
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHeader = new HDRCollapsibleHeader(this);
    m_pHeader->setLayout(headerRow);
    m_pLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pIconLabel = new QLabel(m_pHeader);
    // Starts with the open arrow to match the initial m_bOpened of true.
    m_pIconLabel->setPixmap(ArrowPixmap("CollapsableArrowUp"));
    m_pIconLabel->setFixedSize(22, 22);
    m_pIconLabel->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(m_pIconLabel);

    m_pTitleLabel = new QLabel(QString(), m_pHeader);
    headerRow->addWidget(m_pTitleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet(HDRShellServices::ReplaceCodes(QString(kTitleStyle) + " " + kTitleHoverStyle));
    m_pTitleLabel->setFixedWidth(200);
}

HDRCollapsible::~HDRCollapsible() = default;

bool HDRCollapsible::IsOpened() const { return m_bOpened; }

void HDRCollapsible::SetHeader(const QString& title) { m_pTitleLabel->setText(title); }

void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool hideWhenClosed)
{
    if (!widget)
        return;
    if (addToLayout)
        m_pLayout->addWidget(widget);
    // With addToLayout false the caller places the widget elsewhere, but it is still hidden on
    // close.
    if (hideWhenClosed)
        m_HideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* widget)
{
    if (widget)
        m_HideList.append(widget);
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool squeezeWhenClosed)
{
    if (!layout)
        return;
    m_pLayout->addLayout(layout, 0);
    if (squeezeWhenClosed) {
        m_CollapsedLayouts.append(layout);
        // The margins array stays index-aligned with the layouts array, and Collapse relies on
        // that alignment.
        m_LayoutMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (QWidget* widget : m_HideList)
        widget->setVisible(open);
    for (qsizetype i = 0; i < m_CollapsedLayouts.size(); ++i) {
        QLayout* layout = m_CollapsedLayouts[i];
        if (open) {
            layout->setContentsMargins(m_LayoutMargins[i]);
        } else {
            // The current margins are saved before being zeroed, so margins changed while open are
            // the ones restored on reopening.
            m_LayoutMargins[i] = layout->contentsMargins();
            layout->setContentsMargins(0, 0, 0, 0);
        }
    }
    m_bOpened = open;
    SetIcon();
    updateContentsMargins();
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

void HDRCollapsible::SetModified(bool modified)
{
    // An unchanged state skips reloading the pixmap.
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled)
        return;
    QString style = kTitleStyle;
    if (enable) {
        style += " ";
        style += kTitleHoverStyle;
        m_bCollapseEnabled = true;
        // The flag is set before Collapse here because Collapse does nothing while disabled. When
        // disabling, the section is opened first and only then is the flag cleared, so a disabled
        // section always shows its contents.
        Collapse(m_bOpenedBeforeDisable);
    } else {
        m_bOpenedBeforeDisable = m_bOpened;
        Collapse(true);
        m_bCollapseEnabled = false;
    }
    // The arrow is hidden while the header cannot toggle.
    m_pIconLabel->setVisible(m_bCollapseEnabled);
    m_pTitleLabel->setStyleSheet(HDRShellServices::ReplaceCodes(style));
}

QString HDRCollapsible::IconName() const
{
    QString name = m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown";
    // Modified sections use the _Changed variants, such as CollapsableArrowDown_Changed when
    // closed.
    if (m_bModified)
        name += "_Changed";
    return name;
}

void HDRCollapsible::SetIcon() { m_pIconLabel->setPixmap(ArrowPixmap(IconName())); }

void HDRCollapsible::updateContentsMargins()
{
    // A closed section keeps a bottom margin of 2 instead of 11, leaving only a slim header.
    m_pLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2);
}
