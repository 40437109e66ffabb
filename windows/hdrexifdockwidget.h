#pragma once
// HDRExifDockwidget: the metadata of one exposure in eight collapsible sections (main
// and advanced EXIF, GPS, maker note, interoperability, IPTC, XMP, GeoTIFF) and a
// button that opens the series' GPS position on a public web map.
// The dock keeps copies of the texts it shows and no pointer into the exposure, so a
// layout pass after the exposure is gone is safe.
// GUI thread only.

#include "gui/hdrdockwidget.h"

#include <QString>

#include <array>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int iSECTIONS = 8;
    // The page of the web map; the position follows as "#map=<zoom>/<lat>/<lon>".
    static const char* const pcMAP_PAGE;

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;

    // Shows the metadata of the exposure (read from its file on first use).
    void UpdateExif(CExposure* exposure);
    // Sections 0 and 1 open, the others closed, without a layout pass.
    void ShowDefaultCategories();

    HDRCollapsible* Section(int s) const { return m_Sections[size_t(s)]; }
    QTextBrowser* SectionText(int s) const { return m_Views[size_t(s)]; }
    QPushButton* GpsButton() const { return m_pGpsButton; }
    // The map address for a position in signed decimal degrees.
    static QString MapUrl(double latitude, double longitude);

    void GetInfoText(QString& text) override { (void)text; }

public slots:
    void resizeContent();
    void gpsButtonClicked();

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<HDRCollapsible*, iSECTIONS> m_Sections{};
    std::array<QTextBrowser*, iSECTIONS> m_Views{};
    // The row count of each section's table, taken when the record was shown.
    std::array<int, iSECTIONS> m_Rows{};
    bool m_bHasRecord = false;
    QPushButton* m_pGpsButton = nullptr;
};
