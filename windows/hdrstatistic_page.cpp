// HDRStatistic::CreateText: the usage counters as the statistics page, an HTML
// fragment of a title, one opening row and four headed sections.

#include "windows/hdrstatistic.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace
{

// Written into the title as it stands, between the translated program names and the translated
// word for the statistics.
const char* const pcSTATISTIC_VERSION_TEXT = "V5.52.02653";

// Each kind selects one branch of the switch in CreateText; a kind with no case there would add
// nothing to the page, since the switch has no default.
enum EStatisticRow
{
    eROW_COUNT,     // label ": " counter
    eROW_HEADING,   // bold heading
    eROW_BLANK,     // one empty line
    eROW_AVERAGE,   // images per series, left out without a positive series count
    eROW_MEGAPIXEL, // largest image in megapixels
    eROW_SECONDS    // longest post-processing run in seconds
};

// One row of the page. The label is an untranslated source string that StatisticLabel translates
// at build time. The counter is a member pointer read from the object that builds the page, and it
// is null only for headings and blank lines.
struct SStatisticRow
{
    EStatisticRow kind;
    const char* label;
    int32_t HDRStatistic::*counter;
};

// Takes the member's name and forms the member pointer itself, so each count row names its field
// directly.
#define HDR_COUNT(label, member) {eROW_COUNT, label, &HDRStatistic::member}
// Headings and blank lines read no counter, which is why their pointers are null and the switch
// never dereferences them.
#define HDR_HEADING(label) {eROW_HEADING, label, nullptr}
#define HDR_BLANK {eROW_BLANK, nullptr, nullptr}

// The page in order; the computed rows name the counter they show.
const SStatisticRow kStatisticRows[] = {
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), m_iProgramStarted),
    HDR_BLANK,

    HDR_HEADING(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern")),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), m_iSingleImagesLoaded),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen eingeladen"), m_iExposureSeriesLoaded),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), m_iImagesSaved),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), m_iProjectsLoaded),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), m_iProjectsSaved),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "In Belichtungsreihen geladene Bilddateien"), m_iExposureSeriesImagesLoaded),
    {eROW_AVERAGE, QT_TRANSLATE_NOOP("Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe"),
     &HDRStatistic::m_iExposureSeriesImagesLoaded},
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Höchste Anzahl von Bilddateien in einer Belichtungsreihe"), m_iSeriesHighestImageAmount),
    {eROW_MEGAPIXEL, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
     &HDRStatistic::m_iLargestImageLoaded},
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), m_iImagesExported),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Belichtungsreihen"), m_iExposureSeriesExported),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), m_iImagesFromPlugin),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), m_iUndoSaved),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), m_iUndoLoaded),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), m_iDragDropLoadImage),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen per Drag & Drop geladen"), m_iDragDropLoadSeries),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), m_iDragDropLoadProject),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), m_iDragDropLoadFolder),
    HDR_BLANK,
    HDR_BLANK,

    HDR_HEADING(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen")),
    HDR_BLANK,
    {eROW_SECONDS, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
     &HDRStatistic::m_iHighestPPCalcTime},
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), m_iAnimModeUsed),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), m_iPresetCreated),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), m_iPresetDeleted),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), m_iPresetsImported),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), m_iPresetsExported),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), m_iPresetRenamed),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), m_iPresetCombinerOpened),
    HDR_BLANK,
    HDR_BLANK,

    HDR_HEADING(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung")),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), m_iImageBrowserOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), m_iBatchProcessingOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "HDR-Painter aktiviert"), m_iHDRPainterOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Panoramaviewer geöffnet"), m_iPanoramaViewerOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), m_iExifViewed),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), m_iRawWindowOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), m_iStencilWindowOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), m_iSelectivePaintWindowOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), m_iHistoryBrowserOpened),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Hochkontrast'"), m_iHDRDynamicHighUsed),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Optimal'"), m_iHDRDynamicOptimalUsed),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Komprimiert'"), m_iHDRDynamicCompressedUsed),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), m_iBorderPixelViewed),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Luminance-Map angesehen"), m_iLuminanceMapViewed),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), m_iOptionsOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), m_iBenchmarkOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), m_iHelpOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), m_iHomepageOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Updatepage aufgerufen"), m_iUpdatepageOpened),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), m_iAboutOpened),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), m_iWindowsResetted),
    HDR_BLANK,
    HDR_BLANK,

    HDR_HEADING(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen")),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), m_iOriginalImageCropOpened),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), m_iHMirrorClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), m_iVMirrorClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), m_iRotateLeftClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), m_iRotateRightClicked),
    HDR_BLANK,
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Verschiebungen nachträglich ausgerichtet"), m_iAlignScrollClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Rotation nachträglich ausgerichtet"), m_iAlignRotateClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Zoom nachträglich ausgerichtet"), m_iAlignZoomClicked),
    HDR_COUNT(QT_TRANSLATE_NOOP("Statistic", "Mikrodetails nachträglich ausgerichtet"), m_iAlignMikroDetailClicked),
};

#undef HDR_COUNT
#undef HDR_HEADING
#undef HDR_BLANK

// QT_TRANSLATE_NOOP only marks the strings for extraction. The lookup in the same "Statistic"
// context happens here each time the page is built, so the page follows the language that is
// current at that moment; a label with no translation shows its source text.
QString StatisticLabel(const char* label) { return QCoreApplication::translate("Statistic", label); }

// The quotients are taken in single precision, as the page always showed them.
QString StatisticQuotient(const char* format, int32_t numerator, float denominator)
{
    // The float quotient is widened to double because asprintf takes varargs, where a float would
    // be promoted anyway.
    return QString::asprintf(format, double(float(numerator) / denominator));
}

} // namespace

QString HDRStatistic::CreateText()
{
    // Held for the whole build, so a count arriving from the batch thread cannot change values
    // halfway through the page. It also makes m_sText written only under the lock; nothing that
    // already holds m_Mutex may call this.
    QMutexLocker lock(&m_Mutex);
    // Rebuilt from nothing on every call, so showing the page repeatedly does not pile up text.
    m_sText.clear();
    // The title is set at font size 5 and the rows at size 4; the centre tag opened here is closed
    // only after the loop.
    m_sText += QStringLiteral("<center>") + QStringLiteral("<font size=\"5\">");
    // VERSION_NAME and VERSION_PRO are keys in the "Program" context whose translations supply the
    // program's name; without a translation, translate returns the key itself.
    m_sText += QCoreApplication::translate("Program", "VERSION_NAME") + QLatin1Char(' ') +
               QCoreApplication::translate("Program", "VERSION_PRO") + QStringLiteral(" - ") +
               QLatin1String(pcSTATISTIC_VERSION_TEXT) + QStringLiteral(" - ") + QCoreApplication::translate("Statistic", "Statistik") +
               QStringLiteral("<br/><br/>");
    // Closes the title's font and opens the one that all rows share.
    m_sText += QStringLiteral("</font>") + QStringLiteral("<font size=\"4\">");

    // Every row ends in this break; a blank row consists of nothing else.
    const QString lineEnd = QStringLiteral("<br/>");
    // Rows appear in table order, and each kind decides how its counter is turned into text.
    for (const SStatisticRow& row : kStatisticRows) {
        switch (row.kind) {
        case eROW_COUNT:
            // The qint64 cast picks arg's integer overload, so a counter of 42 yields the label
            // followed by ": 42".
            m_sText += StatisticLabel(row.label) + QStringLiteral(": %1").arg(qint64(this->*row.counter)) + lineEnd;
            break;
        case eROW_HEADING:
            // A heading shows only its bold label, with no colon and no value.
            m_sText += QStringLiteral("<b>") + StatisticLabel(row.label) + QStringLiteral("</b>") + lineEnd;
            break;
        case eROW_BLANK:
            m_sText += lineEnd;
            break;
        // The divisor is the loaded series count named directly, not taken from the row. For
        // example, 37 images over 10 series give 3.7, which "%6.2f" pads to "  3.70" right after
        // the label.
        case eROW_AVERAGE:
            // No series loaded (or an edited, negative count): no average to show.
            if (m_iExposureSeriesLoaded > 0)
                m_sText += StatisticLabel(row.label) +
                           StatisticQuotient("%6.2f", this->*row.counter, float(m_iExposureSeriesLoaded)) + lineEnd;
            break;
        // The counter is divided by one million to show megapixels: 24000000 becomes ": %6.2f" of
        // 24.0, that is ":  24.00".
        case eROW_MEGAPIXEL:
            m_sText += StatisticLabel(row.label) + StatisticQuotient(": %6.2f", this->*row.counter, 1000000.0f) +
                       lineEnd;
            break;
        // The counter is divided by 1000 to show seconds: 12500 gives ": 12.50", with no padding
        // because the format has no width.
        case eROW_SECONDS:
            m_sText += StatisticLabel(row.label) + StatisticQuotient(": %.2f", this->*row.counter, 1000.0f) + lineEnd;
            break;
        }
    }
    // Closes the row font and the centre tag opened before the loop.
    m_sText += QStringLiteral("</font>") + QStringLiteral("</center>");
    // The page is returned while the lock is still held; m_sText keeps the same text after the
    // call.
    return m_sText;
}
