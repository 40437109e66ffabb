// The statistics page and window: the whole page for known counters, the three
// computed rows at their edges, signs and rows of single counters, and a window
// that builds the page anew from the installed counters at every showing.
#include "windows/hdrstatistic.h"
#include "windows/hdrstatisticwindow.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>

#include <memory>

namespace
{

// Counters written into statistic.ini before the object reads them.
struct SStatisticPageFixture
{
    // dir is declared before stat, and members are destroyed in reverse order, so the object goes
    // before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<HDRStatistic> stat;
    // Writes the given pairs and ends the QSettings so they reach the file, then builds
    // HDRStatistic from it. Counters not listed start at 0.
    explicit SStatisticPageFixture(std::initializer_list<std::pair<const char*, int>> values)
    {
        {
            QSettings s(dir.path() + "/statistic.ini", QSettings::IniFormat);
            for (const auto& [key, value] : values)
                s.setValue(key, value);
        }
        // The trailing "/" matches how HDRStatistic is handed its folder elsewhere, so
        // statistic.ini is found inside dir.
        stat = std::make_unique<HDRStatistic>(dir.path() + "/");
    }
};

// The page's rows between the title and the end, one entry per "<br/>".
QStringList StatisticPageRows(const QString& page)
{
    // Every page is wrapped in this fixed head and tail. The head carries the version digits, so a
    // version change means changing this string.
    const QString head = QStringLiteral("<center><font size=\"5\">VERSION_NAME VERSION_PRO - V5.52.02653 - "
                                        "Statistik<br/><br/></font><font size=\"4\">");
    const QString tail = QStringLiteral("</font></center>");
    // EXPECT rather than ASSERT: a wrong head or tail is reported, but the rows are still cut out
    // by length.
    EXPECT_TRUE(page.startsWith(head));
    EXPECT_TRUE(page.endsWith(tail));
    // Cuts off head and tail and splits at "<br/>". Blank page lines come out as empty strings,
    // and headings keep their <b> tags.
    QStringList rows = page.mid(head.size(), page.size() - head.size() - tail.size()).split("<br/>");
    // The last row ends with "<br/>" as well: nothing follows it.
    EXPECT_EQ(rows.takeLast(), QString());
    return rows;
}

} // namespace

// Checks the whole page row by row: its order, headings, blank lines and the value each row reads.
TEST(StatisticPage, ShowsEveryRowInOrderWithItsCounter)
{
    // Each shown counter holds its own number, so a row that reads the wrong
    // counter shows the wrong number.
    SStatisticPageFixture f({{"m_iProgramStarted", 1},          {"m_iSingleImagesLoaded", 2},
                             {"m_iExposureSeriesLoaded", 4},     {"m_iImagesSaved", 3},
                             {"m_iProjectsLoaded", 5},           {"m_iProjectsSaved", 6},
                             {"m_iExposureSeriesImagesLoaded", 10}, {"m_iSeriesHighestImageAmount", 7},
                             {"m_iLargestImageLoaded", 24000000}, {"m_iImagesExported", 8},
                             {"m_iExposureSeriesExported", 9},   {"m_iImagesFromPlugin", 11},
                             {"m_iUndoSaved", 12},               {"m_iUndoLoaded", 13},
                             {"m_iDragDropLoadImage", 14},       {"m_iDragDropLoadSeries", 15},
                             {"m_iDragDropLoadProject", 16},     {"m_iDragDropLoadFolder", 17},
                             {"m_iHighestPPCalcTime", 2500},     {"m_iAnimModeUsed", 18},
                             {"m_iPresetCreated", 19},           {"m_iPresetDeleted", 20},
                             {"m_iPresetsImported", 21},         {"m_iPresetsExported", 22},
                             {"m_iPresetRenamed", 23},           {"m_iPresetCombinerOpened", 24},
                             {"m_iImageBrowserOpened", 25},      {"m_iBatchProcessingOpened", 26},
                             {"m_iHDRPainterOpened", 27},        {"m_iPanoramaViewerOpened", 28},
                             {"m_iExifViewed", 29},              {"m_iRawWindowOpened", 30},
                             {"m_iStencilWindowOpened", 31},     {"m_iSelectivePaintWindowOpened", 32},
                             {"m_iHistoryBrowserOpened", 33},    {"m_iHDRDynamicHighUsed", 34},
                             {"m_iHDRDynamicOptimalUsed", 35},   {"m_iHDRDynamicCompressedUsed", 36},
                             {"m_iBorderPixelViewed", 37},       {"m_iLuminanceMapViewed", 38},
                             {"m_iOptionsOpened", 39},           {"m_iBenchmarkOpened", 40},
                             {"m_iHelpOpened", 41},              {"m_iHomepageOpened", 42},
                             {"m_iUpdatepageOpened", 43},        {"m_iAboutOpened", 44},
                             {"m_iWindowsResetted", 45},         {"m_iOriginalImageCropOpened", 46},
                             {"m_iHMirrorClicked", 47},          {"m_iVMirrorClicked", 48},
                             {"m_iRotateLeftClicked", 49},       {"m_iRotateRightClicked", 50},
                             {"m_iAlignScrollClicked", 51},      {"m_iAlignRotateClicked", 52},
                             {"m_iAlignZoomClicked", 53},        {"m_iAlignMikroDetailClicked", 54},
                             // Stored, but on no row.
                             {"m_iSCPImports", 901},             {"m_iLIFImports", 902},
                             {"m_iAlignDetailClicked", 903},     {"m_iRawDevMotiv3", 904},
                             {"m_iVrmlCreated", 905}});
    // The computed rows are derived as follows: average 10 / 4 = 2.50 from images loaded in series
    // over series loaded; 24,000,000 pixels / 1,000,000 = 24.00 megapixel; 2500 ms / 1000 = 2.50
    // seconds. The average and megapixel values are right-aligned to six characters after a space,
    // hence the two spaces. The seconds value follows its colon unpadded, and page order differs
    // from fixture order.
    const QStringList expected = {
        "Programmstarts: 1",
        "",
        "<b>Laden & Speichern</b>",
        "",
        "Einzelbilder eingeladen: 2",
        "Belichtungsreihen eingeladen: 4",
        "Ergebnisbilder gespeichert: 3",
        "",
        "Bestehende Projekte eingeladen: 5",
        "Neue Projekte angelegt: 6",
        "",
        "In Belichtungsreihen geladene Bilddateien: 10",
        "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  2.50",
        "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 7",
        "Größte geladene Bilddatei (in Megapixel):  24.00",
        "",
        "An Externe Programme übertragene Bilddateien: 8",
        "An Externe Programme übertragene Belichtungsreihen: 9",
        "Vom Plugin importierte Bilddateien: 11",
        "",
        "Gesicherte Wiederherstellungspunkte: 12",
        "Geladene Wiederherstellungspunkte: 13",
        "",
        "Einzelbilder per Drag & Drop geladen: 14",
        "Belichtungsreihen per Drag & Drop geladen: 15",
        "Projekte per Drag & Drop geladen: 16",
        "Ordner per Drag & Drop geladen: 17",
        "",
        "",
        "<b>Post-Processing & Voreinstellungen</b>",
        "",
        "Aufwendigste Berechnung (in Sekunden): 2.50",
        "Echtzeit Animationsmodus: 18",
        "",
        "Voreinstellungen erzeugt: 19",
        "Voreinstellungen gelöscht: 20",
        "Voreinstellungen importiert: 21",
        "Voreinstellungen exportiert: 22",
        "Voreinstellungen umbenannt: 23",
        "",
        "Preset-Combiner: 24",
        "",
        "",
        "<b>Modulnutzung</b>",
        "",
        "Bilddaten-Browser geöffnet: 25",
        "Stapelverarbeitung geöffnet: 26",
        "HDR-Painter aktiviert: 27",
        "Panoramaviewer geöffnet: 28",
        "EXIF-Informationen geöffnet: 29",
        "RAW-Entwicklung geöffnet: 30",
        "Kratzer & Sensorfehlerkorrektur geöffnet: 31",
        "lokale Anpassungen geöffnet: 32",
        "Verlaufs-Browser geöffnet: 33",
        "",
        "HDR Dynamik Automatik 'Hochkontrast': 34",
        "HDR Dynamik Automatik 'Optimal': 35",
        "HDR Dynamik Automatik 'Komprimiert': 36",
        "",
        "Grenzpixelanzeige angesehen: 37",
        "Luminance-Map angesehen: 38",
        "",
        "Einstellungen geöffnet: 39",
        "Benchmark geöffnet: 40",
        "Hilfe geöffnet: 41",
        "Homepage aufgerufen: 42",
        "Updatepage aufgerufen: 43",
        "About Fenster angezeigt: 44",
        "",
        "Fenster zurückgesetzt: 45",
        "",
        "",
        "<b>Zusatzfunktionen</b>",
        "",
        "Eingangsbilddaten zugeschnitten: 46",
        "",
        "Belichtungsreihe horizontal gespiegelt: 47",
        "Belichtungsreihe vertikal gespiegelt: 48",
        "Belichtungsreihe nach links rotiert: 49",
        "Belichtungsreihe nach rechts rotiert: 50",
        "",
        "Verschiebungen nachträglich ausgerichtet: 51",
        "Rotation nachträglich ausgerichtet: 52",
        "Zoom nachträglich ausgerichtet: 53",
        "Mikrodetails nachträglich ausgerichtet: 54",
    };
    const QString page = f.stat->CreateText();
    EXPECT_EQ(StatisticPageRows(page), expected);
    // 54 count rows, 3 computed rows, 4 headings and 24 blank lines.
    EXPECT_EQ(expected.size(), 54 + 3 + 4 + 24);
    // The page stays in the object; building it counted nothing.
    EXPECT_EQ(f.stat->m_sText, page);
    EXPECT_EQ(f.stat->m_iProgramStarted, 1);
    EXPECT_EQ(QSettings(f.dir.path() + "/statistic.ini", QSettings::IniFormat).value("m_iProgramStarted").toInt(), 1);
}

// Each case starts from its own file and builds the page. It then either finds the exact row or
// checks that no row starts with the given prefix.
TEST(StatisticPage, ComputedRowsAndSignsReadAsFormatted)
{
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<const char*, int>> counters;
        const char* row;  // expected row, or the start of a row that must be missing
        bool present;
    };
    // Worked values: 7 / 2 = 3.50 and 1 / 3 = 0.33. A series count of 0 or below drops the average
    // row. 12,345,678 / 1,000,000 = 12.345678 shows as 12.35, and 5.00 gets one more leading space
    // than 24.00 from the six-character alignment. 1235 ms is 1.235 s, shown as 1.24, and 61,000
    // ms is 61.00. Plain counters print with their sign and in full up to INT_MAX.
    const Case cases[] = {
        {"average 7 in 2", {{"m_iExposureSeriesImagesLoaded", 7}, {"m_iExposureSeriesLoaded", 2}},
         "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.50", true},
        {"average 1 in 3", {{"m_iExposureSeriesImagesLoaded", 1}, {"m_iExposureSeriesLoaded", 3}},
         "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  0.33", true},
        {"no series", {{"m_iExposureSeriesImagesLoaded", 7}, {"m_iExposureSeriesLoaded", 0}},
         "Durchschnittliche", false},
        {"negative series", {{"m_iExposureSeriesImagesLoaded", 7}, {"m_iExposureSeriesLoaded", -2}},
         "Durchschnittliche", false},
        {"12,345,678 px", {{"m_iLargestImageLoaded", 12345678}}, "Größte geladene Bilddatei (in Megapixel):  12.35", true},
        {"5,000,000 px", {{"m_iLargestImageLoaded", 5000000}}, "Größte geladene Bilddatei (in Megapixel):   5.00", true},
        {"0 px", {}, "Größte geladene Bilddatei (in Megapixel):   0.00", true},
        {"1,235 ms", {{"m_iHighestPPCalcTime", 1235}}, "Aufwendigste Berechnung (in Sekunden): 1.24", true},
        {"61,000 ms", {{"m_iHighestPPCalcTime", 61000}}, "Aufwendigste Berechnung (in Sekunden): 61.00", true},
        {"negative counter", {{"m_iImagesSaved", -17}}, "Ergebnisbilder gespeichert: -17", true},
        {"negative series count", {{"m_iExposureSeriesLoaded", -2}}, "Belichtungsreihen eingeladen: -2", true},
        {"undo saved", {{"m_iUndoSaved", 2}, {"m_iUndoLoaded", 1}}, "Gesicherte Wiederherstellungspunkte: 2", true},
        {"undo loaded", {{"m_iUndoSaved", 2}, {"m_iUndoLoaded", 1}}, "Geladene Wiederherstellungspunkte: 1", true},
        {"largest int", {{"m_iProjectsSaved", 2147483647}}, "Neue Projekte angelegt: 2147483647", true},
    };
    for (const Case& c : cases) {
        // The "0 px" case lists no counters, so the largest image stays 0 and its row still shows
        // 0.00.
        SStatisticPageFixture f(c.counters);
        const QStringList rows = StatisticPageRows(f.stat->CreateText());
        if (c.present) {
            // fromUtf8 because the expected rows hold umlauts written as UTF-8 literals.
            EXPECT_TRUE(rows.contains(QString::fromUtf8(c.row))) << c.name;
        } else {
            for (const QString& row : rows)
                EXPECT_FALSE(row.startsWith(QString::fromUtf8(c.row))) << c.name;
            // Only the row goes: its group keeps three rows and the blank lines stay.
            EXPECT_EQ(rows.size(), 54 + 2 + 4 + 24) << c.name;
            // Without the average row, index 11 is still the images-in-series row, holding this
            // case's 7. Index 12 is now the highest-amount row, which sits at 13 on a full page.
            EXPECT_EQ(rows[11], QStringLiteral("In Belichtungsreihen geladene Bilddateien: 7")) << c.name;
            EXPECT_TRUE(rows[12].startsWith(QStringLiteral("Höchste Anzahl"))) << c.name;
        }
    }
}

TEST(StatisticWindow, IsLaidOutAsBuiltAndShowsThePageOfEachShowing)
{
    QTemporaryDir dir;
    HDRStatistic stat(dir.path() + "/");
    // Installed before the window exists, so both showings below read stat.
    HDRStatistic::SetCurrent(&stat);
    {
        // The window gets its own scope so it is destroyed while stat is still installed and
        // alive.
        HDRStatisticWindow w(nullptr);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Statistic Window Title"));
        EXPECT_TRUE(w.TextBrowser()->isReadOnly());
        // Equal minimum and maximum fix the browser at 600 by 600.
        EXPECT_EQ(w.TextBrowser()->minimumSize(), QSize(600, 600));
        EXPECT_EQ(w.TextBrowser()->maximumSize(), QSize(600, 600));
        EXPECT_EQ(w.TextBrowser()->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(w.ExitButton()->text(), QStringLiteral("Statistic Exit"));
        // The exit button has a fixed size of 106 by 34.
        EXPECT_EQ(w.ExitButton()->size(), QSize(106, 34));
        EXPECT_EQ(w.ExitButton()->toolTip(),
                  QStringLiteral("<H3><p>tooltip StatistikWindow verlassen</p></H3><p></p>"));
        // Nothing is built before the first showing.
        EXPECT_TRUE(w.TextBrowser()->toPlainText().isEmpty());

        // Counted before the first showing, so the page built then already holds the 3.
        stat.HandleValue("m_iImagesSaved", 3);
        w.show();
        EXPECT_TRUE(w.TextBrowser()->toPlainText().contains(QStringLiteral("Ergebnisbilder gespeichert: 3")));
        // Counts while it is open wait for the next showing.
        stat.HandleValue("m_iImagesSaved", 2);
        // stat now holds 3 + 2 = 5, yet the open page still shows the old value.
        EXPECT_FALSE(w.TextBrowser()->toPlainText().contains(QStringLiteral("Ergebnisbilder gespeichert: 5")));

        QSignalSpy rejected(&w, &QDialog::rejected);
        // The exit button ends the dialog by rejecting it: the window hides and rejected fires
        // once.
        w.ExitButton()->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(rejected.size(), 1);

        // The second showing builds the page again and now shows the 5.
        w.show();
        EXPECT_TRUE(w.TextBrowser()->toPlainText().contains(QStringLiteral("Ergebnisbilder gespeichert: 5")));
        w.close();
    }
    // Uninstalled before stat goes out of scope, so no installed pointer to a destroyed object is
    // left for later tests.
    HDRStatistic::SetCurrent(nullptr);
}
