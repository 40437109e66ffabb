/*
 * Builds a dock of eight collapsible sections, each holding a read-only text browser, followed by
 * a GPS button. UpdateExif fills section s from category s + 1 of the exposure's title and table
 * maps and records each table's row count. resizeContent then turns those counts into fixed
 * section heights and sizes the content area to their sum. Opening or closing a section emits
 * collapse, which runs resizeContent again, so the heights follow the user's clicks. The GPS
 * button works from the master exposure of the global series, not from the exposure the sections
 * show.
 */
#include "windows/hdrexifdockwidget.h"

#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrtooltip.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

const char* const HDRExifDockwidget::pcMAP_PAGE = "https://www.openstreetmap.org/";

namespace {

// The metadata reader's categories; section s shows category s + 1.
constexpr int iCATEGORY_XMP = 7;
// Fixed width of every section in pixels; the content area is 20 wider than this, and the dock's
// maximum width is the content's width plus another 20.
constexpr int iSECTION_WIDTH = 580;

// Counts only the exact tag "<tr>" in any letter case, so a row tag written with attributes is not
// counted; a table with three such rows makes an open section 17 * 3 + 67 = 118 pixels high.
int ExifTableRows(const QString& html) { return html.count(QStringLiteral("<tr>"), Qt::CaseInsensitive); }

} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(312, 312);
    setMaximumWidth(QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int s = 0; s < iSECTIONS; ++s) {
        auto* section = new HDRCollapsible(m_pContent);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        auto* view = new QTextBrowser(section);
        view->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        view->setReadOnly(true);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        view->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        section->AddWidget(view, true, true);
        // Every open or close of a section re-runs the height layout, so the content area grows or
        // shrinks with it.
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pContentLayout->addWidget(section);
        m_Sections[size_t(s)] = section;
        m_Views[size_t(s)] = view;
    }
    m_pContentLayout->addSpacing(10);
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), m_pContent);
    m_pGpsButton->setFixedHeight(30);
    m_pGpsButton->setToolTip(HDRToolTipText(tr("tooltip GPS auf Google Maps öffnen")));
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    m_pContentLayout->addWidget(m_pGpsButton);

    // Runs with the sections' signals blocked, and resizeContent does nothing before a record has
    // been shown anyway.
    ShowDefaultCategories();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int s = 0; s < iSECTIONS; ++s) {
        HDRCollapsible* section = m_Sections[size_t(s)];
        // Blocking keeps the default states from starting a layout pass; the earlier blocking
        // state that blockSignals returns is put back rather than switched off, so an outer block
        // stays in force.
        const bool blocked = section->blockSignals(true);
        section->Collapse(s < 2);
        section->blockSignals(blocked);
    }
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    // A null exposure changes nothing: the title, the sections and the row counts keep what the
    // last record set.
    if (!exposure)
        return;
    setWindowTitle(m_sTitle + QStringLiteral(": ") + exposure->m_strFileName);
    // A category with no title hides its section even when the table map holds text for it.
    const QMap<int, QString>& titles = exposure->GetExif();
    const QMap<int, QString>& tables = exposure->m_mapExifText;
    for (int s = 0; s < iSECTIONS; ++s) {
        const int category = s + 1;
        HDRCollapsible* section = m_Sections[size_t(s)];
        // The reader never fills the XMP category; a record that has one keeps it hidden too.
        if (category == iCATEGORY_XMP || !titles.contains(category)) {
            section->hide();
            m_Rows[size_t(s)] = 0;
            continue;
        }
        // The header comes from the file (the camera maker's name) and is shown as
        // plain text; the table is the exposure's own, already escaped HTML.
        section->SetHeader(titles.value(category).toHtmlEscaped());
        const QString table = tables.value(category);
        m_Views[size_t(s)]->setHtml(table);
        m_Rows[size_t(s)] = ExifTableRows(table);
        section->show();
    }
    // Only from here on does resizeContent do any work.
    m_bHasRecord = true;
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasRecord)
        return;
    int height = 0;
    for (int s = 0; s < iSECTIONS; ++s) {
        HDRCollapsible* section = m_Sections[size_t(s)];
        if (section->isHidden())
            continue;
        // Open sections grow with their table: 10 rows give 17 * 10 + 67 = 237 pixels, while a
        // closed one is 50 whatever its rows. Hidden sections add nothing.
        const int sectionHeight = section->IsOpened() ? 17 * m_Rows[size_t(s)] + 67 : 50;
        section->setFixedSize(iSECTION_WIDTH, sectionHeight);
        height += sectionHeight;
    }
    m_pContent->setFixedWidth(iSECTION_WIDTH + 20);
    // The content is 50 pixels higher than the sections' sum: two closed sections and one open
    // 237-pixel section give 337 + 50 = 387.
    m_pContent->setFixedHeight(height + 50);
    setMaximumWidth(m_pContent->width() + 20);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    const CExposureSeries* series = g_pExposureSeries;
    const CExposure* master = series ? series->m_pMaster : nullptr;
    // Visibility is decided at each show from the master's north/south GPS value; an empty value
    // or no loaded series hides the button.
    m_pGpsButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    HDRDockWidget::showEvent(event);
    // The base class runs first, then the heights are recomputed; the width rules below apply only
    // if the dock ended up visible.
    resizeContent();
    if (!isVisible())
        return;
    // Floating, the dock may widen up to the content plus 20 pixels; docked, it is held at 312.
    if (isFloating()) {
        setMinimumWidth(312);
        setMaximumWidth(m_pContent->width() + 20);
    } else {
        setFixedWidth(312);
    }
}

// Example: latitude 48.5 and longitude -3.25 give the page followed by
// "#map=17/48.50000000/-3.25000000"; the zoom is always 17 and both numbers carry eight decimals.
QString HDRExifDockwidget::MapUrl(double latitude, double longitude)
{
    return QLatin1String(pcMAP_PAGE) + QStringLiteral("#map=17/") + QString::number(latitude, 'f', 8) +
           QLatin1Char('/') + QString::number(longitude, 'f', 8);
}

void HDRExifDockwidget::gpsButtonClicked()
{
    // Always the master's position, whichever exposure the sections show; south and
    // west count negative, so the map finds places in every quarter of the globe.
    const CExposureSeries* series = g_pExposureSeries;
    const CExposure* master = series ? series->m_pMaster : nullptr;
    double latitude = 0.0, longitude = 0.0;
    // No series, no master, or a master without a position leaves the click without effect.
    if (!master || !master->GetGPSPosition(&latitude, &longitude))
        return;
    QDesktopServices::openUrl(QUrl(MapUrl(latitude, longitude)));
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class handles the close.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
