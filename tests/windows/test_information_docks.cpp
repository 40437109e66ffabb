// The information docks: the EXIF dock's sections and layout pass, its GPS map link,
// the histogram dock's switches and picture, the help-text dock's size rules and the
// start screen's centred page without scroll bars.

#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/hdrcollapsible.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

// Receives the pages the desktop would open in the browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Registers this object for both web schemes, so any QDesktopServices::openUrl call in a test
    // reaches the slot named "open" rather than a browser. The slot is looked up by its name,
    // which is why open is a public slot, the class carries Q_OBJECT and the file includes its own
    // moc output at the end.
    UrlRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // Removes both registrations when the recorder goes out of scope, so the redirection lasts
    // only as long as the test that declares it.
    ~UrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // Pages in the order they were opened; the GPS test clears it before each click.
    QList<QUrl> urls;
public slots:
    // Only records the page; nothing is opened.
    void open(const QUrl& url) { urls.append(url); }
};

// A metadata table of n rows as the exposure writes it.
QString ExifTable(int rows)
{
    // Each row has three cells: the key, the value and a blank cell. For rows = 2 the keys are
    // Key0 and Key1. The tests take an opened section's height as 17 per row plus 67.
    QString table = QStringLiteral("<table>");
    for (int i = 0; i < rows; ++i)
        table += QStringLiteral("<TR><TD>Key%1</TD><TD>Value</TD><TD>&nbsp;</TD></TR>").arg(i);
    return table + QStringLiteral("</table>");
}

// An exposure whose metadata record is already read: category -> (header, rows).
std::unique_ptr<CExposure> ExposureWithRecord(const QList<std::pair<int, int>>& categories)
{
    // The record is filled first and then marked as loaded. An empty list gives a loaded exposure
    // with no categories, which the second EXIF test uses to hide every section.
    auto e = std::make_unique<CExposure>();
    e->m_strFileName = QStringLiteral("IMG_0001.jpg");
    for (const auto& [category, rows] : categories) {
        e->m_mapExifTitle[category] = QStringLiteral("Category %1").arg(category);
        e->m_mapExifText[category] = ExifTable(rows);
    }
    e->m_bExifLoaded = true;
    return e;
}

// Parses rich text and returns what a reader would see, with the tags stripped and the entities
// resolved. A comparison with a raw string that contains tags therefore holds only if the label
// text carries those tags escaped.
QString ShownText(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// Five rounds of event processing, so that show, resize and layout events posted while an earlier
// round runs are also handled before the checks.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(ExifDock, SectionsFollowTheRecordAndTheLayoutPassSizesThem)
{
    HDRExifDockwidget dock("Exif-Informationen", nullptr);
    // Before any record the layout pass leaves the content alone.
    const QSize before = dock.widget()->size();
    dock.resizeContent();
    // The dock's widget is taken to be a scroll area; its inner widget is the content whose size
    // the layout pass sets.
    auto* content = qobject_cast<QScrollArea*>(dock.widget())->widget();
    const QSize contentBefore = content->size();
    EXPECT_EQ(dock.widget()->size(), before);

    // Main EXIF information of 10 rows and GPS data of 4 rows.
    auto exposure = ExposureWithRecord({{1, 10}, {3, 4}});
    dock.UpdateExif(exposure.get());
    EXPECT_NE(content->size(), contentBefore);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen: IMG_0001.jpg"));
    // Categories 1 and 3 land in sections 0 and 2, one below their number; every other section
    // stays hidden.
    for (int s = 0; s < HDRExifDockwidget::iSECTIONS; ++s)
        EXPECT_EQ(!dock.Section(s)->isHidden(), s == 0 || s == 2) << s;
    EXPECT_TRUE(dock.Section(0)->IsOpened());
    EXPECT_FALSE(dock.Section(2)->IsOpened());
    EXPECT_EQ(dock.Section(0)->height(), 237); // 17 x 10 + 67
    // A closed section keeps only its header height of 50, whatever its row count.
    EXPECT_EQ(dock.Section(2)->height(), 50);
    EXPECT_EQ(dock.Section(0)->width(), 580);
    EXPECT_EQ(content->height(), 337);         // 237 + 50 + 50
    EXPECT_EQ(content->width(), 600);
    // The widths step by 20 at each level: section 580, content 600, dock 620.
    EXPECT_EQ(dock.maximumWidth(), 620);

    // Opening the GPS section by its header grows the content by 17 x 4 + 17.
    QTest::mouseClick(dock.Section(2)->GetHeader(), Qt::LeftButton);
    EXPECT_TRUE(dock.Section(2)->IsOpened());
    // Opened, the GPS section is 17 x 4 + 67 = 135. That is 85 more than its closed 50, and the
    // content grows by the same 85.
    EXPECT_EQ(dock.Section(2)->height(), 17 * 4 + 67);
    EXPECT_EQ(content->height(), 337 + 17 * 4 + 17);

    // The default categories close it again without a layout pass.
    dock.ShowDefaultCategories();
    EXPECT_FALSE(dock.Section(2)->IsOpened());
    // The content keeps 337 + 85 = 422 until a layout pass runs.
    EXPECT_EQ(content->height(), 337 + 17 * 4 + 17);
    dock.resizeContent();
    EXPECT_EQ(content->height(), 337);
}

TEST(ExifDock, XmpAndCommentsNeverShowAndAnExposureWithoutRecordHidesAll)
{
    HDRExifDockwidget dock("Exif", nullptr);
    // Categories 0 and 7 are the ones that never show. Categories 6 and 8 map to sections 5 and 7.
    auto exposure = ExposureWithRecord({{0, 2}, {7, 3}, {8, 1}, {6, 2}});
    dock.UpdateExif(exposure.get());
    const bool expected[HDRExifDockwidget::iSECTIONS] = {false, false, false, false, false, true, false, true};
    for (int s = 0; s < HDRExifDockwidget::iSECTIONS; ++s)
        EXPECT_EQ(!dock.Section(s)->isHidden(), expected[s]) << s;

    auto bare = ExposureWithRecord({});
    bare->m_strFileName = QStringLiteral("bare.tif");
    // A record without categories hides every section, but the title still takes the file name.
    dock.UpdateExif(bare.get());
    for (int s = 0; s < HDRExifDockwidget::iSECTIONS; ++s)
        EXPECT_TRUE(dock.Section(s)->isHidden()) << s;
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif: bare.tif"));
}

TEST(ExifDock, TextsFromTheFileShowAsWrittenAndOutliveTheExposure)
{
    HDRExifDockwidget dock("Exif", nullptr);
    auto exposure = ExposureWithRecord({{1, 2}, {4, 3}});
    // The maker's name heads the maker note; the exposure's table is escaped already.
    const QString maker = QStringLiteral("<b>Acme</b> & Co Makernote");
    // Category 4 is shown in section 3 with this header.
    exposure->m_mapExifTitle[4] = maker;
    exposure->m_mapExifText[1] =
        QStringLiteral("<table><TR><TD>Artist</TD><TD>Tom &amp; Jerry &lt;x&gt;</TD></TR></table>");
    dock.UpdateExif(exposure.get());
    EXPECT_EQ(ShownText(dock.Section(3)->GetTitleLabel()->text()), maker);
    // The table's entities appear decoded once, not escaped a second time.
    EXPECT_TRUE(dock.SectionText(0)->toPlainText().contains(QStringLiteral("Tom & Jerry <x>")));

    // The record belongs to the exposure: after it is gone the dock still lays out
    // from its own copies (AddressSanitizer watches the reads).
    exposure.reset();
    QTest::mouseClick(dock.Section(3)->GetHeader(), Qt::LeftButton);
    // The three rows of category 4 give 17 x 3 + 67 = 118, counted from the dock's own copy of the
    // record.
    EXPECT_EQ(dock.Section(3)->height(), 17 * 3 + 67);
    dock.resizeContent();
    // The table that replaced category 1 has one row, so the pass gives 17 x 1 + 67 = 84 and not
    // the two rows ExifTable would have made.
    EXPECT_EQ(dock.Section(0)->height(), 17 * 1 + 67);
    EXPECT_TRUE(dock.SectionText(0)->toPlainText().contains(QStringLiteral("Tom & Jerry <x>")));
}

TEST(ExifDock, GpsButtonOpensTheMastersPositionOnTheMap)
{
    // Built before the dock, so that the map link opened by the button is captured.
    UrlRecorder browser;
    QMainWindow window;
    auto* dock = new HDRExifDockwidget("Exif", &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);

    // No series: the button is hidden when the dock is shown and a click does nothing.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    window.show();
    Settle();
    EXPECT_FALSE(dock->GpsButton()->isVisible());
    // Called directly, because a hidden button cannot be clicked.
    dock->gpsButtonClicked();
    EXPECT_TRUE(browser.urls.isEmpty());

    struct Case {
        const char *latRef, *lonRef;
        double lat, lon; // worked by hand: degrees + minutes / 60 + seconds / 3600
    };
    // North: 48 + 51/60 + 30.10/3600 = 48 + 0.85 + 0.0083611. East: 2 + 17/60 + 40.13/3600 = 2 +
    // 0.2833333 + 0.0111472. The references S and W negate both values.
    const Case cases[] = {
        {"N", "E", 48.8583611, 2.2944806},  // 48:51:30.10, 2:17:40.13
        {"S", "W", -48.8583611, -2.2944806},
    };
    for (const Case& c : cases) {
        // Hidden before the series is built, so that the show below decides the button's
        // visibility again.
        dock->hide();
        CExposureSeries series;
        auto* master = new CExposure;
        master->SetGPSData(c.latRef, c.lonRef, QStringLiteral("48:51:30.10"), QStringLiteral("2:17:40.13"));
        series.m_vecExposures.append(master);
        series.m_pMaster = master;
        // The dock shows another exposure: the link still takes the master's position.
        auto other = ExposureWithRecord({{1, 1}});
        dock->UpdateExif(other.get());
        dock->show();
        Settle();
        EXPECT_TRUE(dock->GpsButton()->isVisible());
        browser.urls.clear();
        QTest::mouseClick(dock->GpsButton(), Qt::LeftButton);
        ASSERT_EQ(browser.urls.size(), 1);
        const QString url = browser.urls.first().toString();
        // The expected link is the map page, then "#map=17/", then latitude and longitude
        // separated by a slash.
        const QString prefix = QLatin1String(HDRExifDockwidget::pcMAP_PAGE) + QStringLiteral("#map=17/");
        ASSERT_TRUE(url.startsWith(prefix)) << url.toStdString();
        const QStringList position = url.mid(prefix.size()).split('/');
        ASSERT_EQ(position.size(), 2);
        // A tolerance of 1e-5 degrees allows for the rounding of the seconds in the link.
        EXPECT_NEAR(position[0].toDouble(), c.lat, 1e-5) << c.latRef;
        EXPECT_NEAR(position[1].toDouble(), c.lon, 1e-5) << c.lonRef;
    }
    // Each series was local to its loop pass; the global is expected to be null again once they
    // are gone.
    ASSERT_EQ(g_pExposureSeries, nullptr);
}

TEST(HistogramDock, SwitchesAskForOneDrawingEachAndThePictureForTheLargeOne)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy large(&dock, &HDRHistogramDockWidget::showHistogram);
    // The dock starts with the four channel switches on and the cumulative switch off, so clicking
    // every switch once turns each of them over.
    const SHistogramSwitches start = dock.Switches();
    EXPECT_TRUE(start.bLuminance && start.bRed && start.bGreen && start.bBlue);
    EXPECT_FALSE(start.bCumulative);
    for (int i = 0; i < HDRHistogramDockWidget::iSWITCHES; ++i) {
        dock.Switch(i)->click();
        // Each click asks for exactly one drawing.
        EXPECT_EQ(update.count(), i + 1) << i;
    }
    const SHistogramSwitches flipped = dock.Switches();
    EXPECT_FALSE(flipped.bLuminance || flipped.bRed || flipped.bGreen || flipped.bBlue);
    EXPECT_TRUE(flipped.bCumulative);
    EXPECT_EQ(large.count(), 0);
    // A click on the picture asks for the large histogram and for no drawing.
    QTest::mouseClick(dock.PictureLabel(), Qt::LeftButton);
    EXPECT_EQ(large.count(), 1);
    EXPECT_EQ(update.count(), HDRHistogramDockWidget::iSWITCHES);

    EXPECT_EQ(dock.PictureSize(), QSize(270, 160));
    QPixmap picture(270, 160);
    picture.fill(Qt::red);
    dock.SetPixmap(picture);
    EXPECT_EQ(dock.PictureLabel()->pixmap().toImage().pixel(5, 5), QColor(Qt::red).rgb());
    const QWidget* content = qobject_cast<QScrollArea*>(dock.widget())->widget();
    // The dock's height is fixed at the content's height plus 25.
    EXPECT_EQ(dock.minimumHeight(), content->height() + 25);
    EXPECT_EQ(dock.maximumHeight(), content->height() + 25);
}

TEST(HelpDock, FixedSizeFollowsTheDockArea)
{
    QMainWindow window;
    window.resize(1200, 900);
    window.setCentralWidget(new QWidget);
    auto* dock = new HDRInfoDockWidget("Informationen", &window);
    struct Case {
        Qt::DockWidgetArea area;
        int width; // the main window's width for this case
    };
    const Case bottom[] = {{Qt::BottomDockWidgetArea, 1200}, {Qt::BottomDockWidgetArea, 700},
                           {Qt::TopDockWidgetArea, 1000}};
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    // Turned on after the first show; every case then hides and shows the dock so the rules for
    // its current area apply again.
    dock->EnableFixedSize(true);
    for (const Case& c : bottom) {
        window.addDockWidget(c.area, dock);
        window.resize(c.width, 900);
        dock->hide();
        dock->show();
        Settle();
        // In the top and bottom areas the height is fixed at 193 for every window width tried,
        // while the width stays above 312.
        EXPECT_EQ(dock->height(), 193) << c.width;
        EXPECT_GT(dock->width(), 312) << c.width;
    }
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    dock->show();
    Settle();
    // In a side area the width is fixed at 312 and the height may not drop below 200.
    EXPECT_EQ(dock->width(), 312);
    EXPECT_GE(dock->height(), 200);
    EXPECT_EQ(dock->minimumHeight(), 200);

    dock->setFloating(true);
    dock->hide();
    dock->show();
    Settle();
    // A floating dock keeps only the minimum width of 312.
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_GE(dock->width(), 312);

    // Off: every limit is lifted.
    dock->EnableFixedSize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(HelpDock, StartScreenStaysCentredWithoutScrollBars)
{
    QMainWindow window;
    auto* start = new HDRInfoDockWidget(QString(), &window);
    start->SetIsTitleScreen(true);
    // An empty title bar widget hides the dock's title row.
    start->setTitleBarWidget(new QWidget(start));
    window.addDockWidget(Qt::TopDockWidgetArea, start);
    // A page larger than the dock in both directions.
    QString page = QStringLiteral("<html><body><table width=\"1600\">");
    for (int i = 0; i < 60; ++i)
        page += QStringLiteral("<tr><td>Zeile %1</td></tr>").arg(i);
    start->UpdateText(page + QStringLiteral("</table></body></html>"));
    // The page is stored as it was given.
    EXPECT_EQ(start->Text().left(12), QStringLiteral("<html><body>"));
    window.resize(800, 600);
    window.show();
    for (const QSize size : {QSize(800, 600), QSize(1000, 500), QSize(640, 700)}) {
        window.resize(size);
        Settle();
        QTextBrowser* view = start->TextView();
        for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
            EXPECT_FALSE(bar->isVisible()) << size.width();
            // The page is larger than the view in both directions, so both scroll bars have a
            // range even though they are hidden.
            EXPECT_GT(bar->maximum(), 0) << size.width();
            // Half of the range in each direction keeps the page centred after every resize.
            EXPECT_EQ(bar->value(), bar->maximum() / 2) << size.width();
        }
        auto* area = qobject_cast<QScrollArea*>(start->widget());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
}

TEST(HelpDock, LinksOpenInTheBrowserAndCloseIsReported)
{
    UrlRecorder browser;
    QMainWindow window;
    auto* dock = new HDRInfoDockWidget("Informationen", &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.resize(800, 600);
    window.show();
    dock->UpdateText(QStringLiteral("<p style=\"font-size:40px\"><a href=\"https://help.example/page\">"
                                    "HILFE HILFE HILFE</a></p>"));
    Settle();
    QTextBrowser* view = dock->TextView();
    // The cursor rectangle at the document's start locates the first character. At a 40 px font,
    // 20 px to its right still lies inside the link text.
    const QRect first = view->cursorRect(QTextCursor(view->document()));
    const QPoint onLink = first.center() + QPoint(20, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onLink);
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.first(), QUrl(QStringLiteral("https://help.example/page")));

    QSignalSpy closed(dock, &HDRInfoDockWidget::closeClicked);
    dock->close();
    // Closing is reported once and leaves the dock hidden.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(dock->isHidden());
}

#include "test_information_docks.moc"
