// HDRMainWindow: the image writer's entry points, the command that saves the result
// picture, printing, and the remembered filter of the image load dialogs.

#include "app/hdrmainwindow.h"

#include "app/imagewriter.h"
#include "app/saveresultservices.h"
#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/foundation_folders.h"
#include "engine/foundation_log.h"
#include "gui/hdrdialogs.h"
#include "gui/options.h"
#include "tools/cropdata.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include <cmath>

namespace {

// Test hooks shared by every window: while a runner is empty, the real Qt save or print dialog is
// used instead.
HDRMainWindow::SaveFileDialogRunner s_SaveFileDialogRunner;
HDRMainWindow::PrintDialogRunner s_PrintDialogRunner;

// The save dialog's entries and the codes lastsaveformat.ini keeps for them.
struct SSaveFormat
{
    const char* filter;
    unsigned code;
};
// Entries appear in the dialog in this order, so the codes are not in sequence; a code is an index
// into s_codeTypes, and that index is what lastsaveformat.ini stores.
const SSaveFormat s_saveFormats[] = {
    {"TIF 8-Bit (*.tif)", 0},           {"Jpeg 8-Bit (*.jpg)", 1},
    {"TIFF 16-Bit (*.tiff)", 2},        {"PNG 16-Bit (*.png)", 7},
    {"PPM 16-Bit (*.ppm)", 9},          {"Jpeg 16-Bit (*.jp2)", 8},
    {"Radiance RGBE (*.hdr)", 3},       {"Open EXR (*.exr)", 4},
    {"TIFF 32-Bit (*.tif32 *.tif)", 5}, {"Portable Floatmap 32-Bit (*.pfm)", 6},
};

// The writer's type of each code, in code order.
const CImageWriter::EFileType s_codeTypes[10] = {
    CImageWriter::eTIF8, CImageWriter::eJPG,  CImageWriter::eTIFF16, CImageWriter::eHDR,  CImageWriter::eEXR,
    CImageWriter::eTIF32, CImageWriter::ePFM, CImageWriter::ePNG16, CImageWriter::eJP2, CImageWriter::ePPM};

// The three TIFF types are the only ones whose file endings overlap, so the dialog's chosen filter
// has to settle which one is meant.
bool IsTiffType(CImageWriter::EFileType type)
{
    return type == CImageWriter::eTIF8 || type == CImageWriter::eTIFF16 || type == CImageWriter::eTIF32;
}

// The type and file of a name from the save dialog with the filter chosen there. A name
// without an ending gets the chosen type's first ending; where the name's ending is one the
// TIFF types share (".tif", ".tiff") and a TIFF type was chosen, the chosen one decides; any
// other known ending decides by itself. Unknown endings stay unknown (the writer says so).
struct SSaveTarget
{
    CImageWriter::EFileType type = CImageWriter::eUNKNOWN;
    QString path;
};

// For example, "photo" with "TIFF 16-Bit (*.tiff)" becomes "photo.tiff" and takes eTIFF16, while
// "photo.tif" with the same filter also stays eTIFF16 when its ending reads as a TIFF type other
// than eTIF32.
SSaveTarget SaveTargetOf(const QString& path, const QString& chosenFilter)
{
    const SSaveFormat* chosen = nullptr;
    // A filter string that matches no entry leaves chosen null, so neither an ending is added nor
    // the type overridden.
    for (const SSaveFormat& f : s_saveFormats)
        if (chosenFilter == QLatin1String(f.filter))
            chosen = &f;
    SSaveTarget target;
    target.path = path;
    const QString name = QFileInfo(path).fileName();
    if (chosen && !name.contains(QLatin1Char('.'))) {
        // "(*.exr)": the first pattern's ending.
        const QString filter = QString::fromLatin1(chosen->filter);
        const qsizetype star = filter.indexOf(QLatin1String("(*"));
        // The ending stops at a space or ")", so "TIFF 32-Bit (*.tif32 *.tif)" gives ".tif32":
        // star + 2 skips "(*" and the length runs up to that stop.
        const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), star + 2);
        target.path += filter.mid(star + 2, end - star - 2);
    }
    target.type = CImageWriter::TypeFromName(target.path);
    // An ending that already reads as eTIF32 is kept even when another TIFF filter was chosen;
    // s_codeTypes[chosen->code] turns, for example, code 7 into ePNG16.
    if (chosen && IsTiffType(target.type) && IsTiffType(s_codeTypes[chosen->code]) &&
        target.type != CImageWriter::eTIF32)
        target.type = s_codeTypes[chosen->code];
    target.path = CImageWriter::WrittenName(target.path);
    return target;
}

QString LastSaveFormatIni() { return Helper::GetUserFolder() + "/lastsaveformat.ini"; }
QString LastFileFilterIni() { return Helper::GetUserFolder() + "/lastfilefilter.ini"; }

// Preferences are read afresh from the options ini on each call, so a writer built here sees the
// current settings. Without services the DPI and the fuse and caption callbacks keep their
// defaults, and the lambdas hold the services pointer, so it must outlive the writer.
SImageWriterContext WriterContext(ISaveResultServices* services)
{
    SImageWriterContext ctx;
    ctx.prefs = SImageWriterPreferences::FromOptionsIni();
    if (services) {
        ctx.iMasterDestDPI = services->MasterDestDPI();
        ctx.fuseSeries = [services](FIBITMAP* b) { return services->FuseSeriesIntoFloat(b); };
        ctx.drawCaption = [services](QPainter& p, const SCropData& d) { services->DrawCaption(p, d); };
    }
    return ctx;
}

} // namespace

// --- The writer ---------------------------------------------------------------------------

bool HDRMainWindow::SaveImageFile(const QString& fileName, const uint16_t* picture, int jpegQuality, bool hdrFromSeries,
                                  int width, int height, const QString& masterFileName, const SCropData* cropData)
{
    // A writer with the services' context is built for each save; the bitmap path and the simple
    // JPEG path below need no such context.
    CImageWriter writer(WriterContext(m_pSaveResultServices));
    return writer.SaveImageFile(fileName, picture, jpegQuality, hdrFromSeries, width, height, masterFileName, cropData);
}

bool HDRMainWindow::SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap)
{
    return CImageWriter().SaveImageFileFromFiBitmap(fileName, width, height, bitmap);
}

bool HDRMainWindow::ExportExposureFile(const QString& fileName, const uint16_t* image, const uint16_t* autoWeights,
                                       const int16_t* manualWeights, int width, int height, int exposureIndex,
                                       const QString& masterFileName)
{
    CImageWriter writer(WriterContext(m_pSaveResultServices));
    return writer.ExportExposureFile(fileName, image, autoWeights, manualWeights, width, height, exposureIndex,
                                     masterFileName);
}

bool HDRMainWindow::SaveJpgImageFileSimple(const QString& fileName, const uint16_t* picture, int flags, int width,
                                           int height)
{
    return CImageWriter::SaveJpgImageFileSimple(fileName, picture, flags, width, height);
}

void HDRMainWindow::add_tags(FIBITMAP* bitmap) { CImageWriter::add_tags(bitmap); }

void HDRMainWindow::add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    CImageWriter::add_tag(model, bitmap, key, value);
}

void HDRMainWindow::SetFreeImageDpi(FIBITMAP* bitmap, int dpi) { CImageWriter::SetFreeImageDpi(bitmap, dpi); }

// --- Dialog seams -------------------------------------------------------------------------

void HDRMainWindow::SetSaveFileDialogRunner(SaveFileDialogRunner runner) { s_SaveFileDialogRunner = std::move(runner); }

QString HDRMainWindow::RunSaveFileDialog(const QString& caption, const QString& startPath, const QString& filter,
                                         QString* selectedFilter)
{
    // An installed runner gets the same arguments and must fill selectedFilter itself if the
    // caller relies on it.
    if (s_SaveFileDialogRunner)
        return s_SaveFileDialogRunner(this, caption, startPath, filter, selectedFilter);
    return QFileDialog::getSaveFileName(this, caption, startPath, filter, selectedFilter);
}

void HDRMainWindow::SetPrintDialogRunner(PrintDialogRunner runner) { s_PrintDialogRunner = std::move(runner); }

QString HDRMainWindow::SaveResultFilterList()
{
    QStringList filters;
    for (const SSaveFormat& f : s_saveFormats)
        filters << QString::fromLatin1(f.filter);
    // ";;" is the separator Qt's file dialogs expect between filters, and the list keeps
    // s_saveFormats order.
    return filters.join(";;");
}

// --- Load dialog filter memory --------------------------------------------------------------

void HDRMainWindow::fileFilterToSettings(const QString& filter)
{
    QSettings s(LastFileFilterIni(), QSettings::IniFormat);
    s.setValue("FileFilter", filter);
}

QString HDRMainWindow::fileFilterFromSettings()
{
    // Before a filter was ever stored this returns an empty string, which leaves the load dialog
    // without a preselected filter.
    if (!QFile::exists(LastFileFilterIni()))
        return QString();
    QSettings s(LastFileFilterIni(), QSettings::IniFormat);
    return s.value("FileFilter").toString();
}

// --- Saving the result ------------------------------------------------------------------------

void HDRMainWindow::saveResultImage(QString FilePath, bool bSendTo)
{
    ISaveResultServices* services = m_pSaveResultServices;
    if (!services)
        return; // the command is enabled only while a series exists
    // From here on, every return path calls RestoreAfterSave, which pairs it with this call.
    services->PrepareForSave(false);
    // Paint mode ends first, so that the preview shows the picture being saved rather
    // than the weighted composite of the coloured exposures.
    endPaintMode();

    // Without the ini file the dialog preselects code 1 (Jpeg 8-Bit); a file that exists but lacks
    // the key gives 0 (TIF 8-Bit).
    unsigned remembered = 1;
    if (QFile::exists(LastSaveFormatIni())) {
        QSettings s(LastSaveFormatIni(), QSettings::IniFormat);
        remembered = s.value("lastSavedFormat", 0u).toUInt();
    }

    SCropResult cropResult;
    SSaveTarget target;
    if (FilePath.isEmpty()) {
        // The crop window is offered only from the post-processing stage, and cancelling it
        // abandons the whole save.
        if (services->IsPostProcessingPanelVisible()) {
            cropResult = services->ShowCropWindow();
            if (cropResult.bCancelled) {
                services->RestoreAfterSave();
                return;
            }
        }
        QString selected;
        // If the remembered code matches no entry, selected stays empty and the dialog preselects
        // nothing.
        for (const SSaveFormat& f : s_saveFormats)
            if (f.code == remembered)
                selected = QString::fromLatin1(f.filter);
        QString chosen = selected;
        const QString startFolder = DialogStartFolder(eFolderResultSave);
        QString defaultName = services->MergedFileName();
        if (defaultName.isEmpty())
            defaultName = tr("MyImage");
        const QString title = tr("Ergebnisbild speichern");
        const QString startPath = startFolder + "/" + defaultName;
        FilePath = RunSaveFileDialog(title, startPath, SaveResultFilterList(), &chosen);
        // For send-to the folder is not remembered, so a temporary target does not become the next
        // start folder.
        if (!bSendTo)
            RememberDialogFolder(eFolderResultSave, FilePath);
        if (FilePath.isEmpty()) {
            services->RestoreAfterSave();
            return;
        }
        // Only names coming from the dialog consult the chosen filter; a name handed in directly
        // is judged by its ending alone.
        target = SaveTargetOf(FilePath, chosen);
    } else {
        // A name given without the dialog (send-to, hand-over): its ending alone decides.
        target.type = CImageWriter::TypeFromName(FilePath);
        target.path = CImageWriter::WrittenName(FilePath);
    }

    // Each type occurs once in s_codeTypes, so at most one code is written, and an unknown type
    // writes none, keeping the earlier choice.
    if (!bSendTo) {
        QSettings s(LastSaveFormatIni(), QSettings::IniFormat);
        for (unsigned code = 0; code < 10; ++code)
            if (s_codeTypes[code] == target.type)
                s.setValue("lastSavedFormat", code);
    }

    bool toggledPreview = false;
    const float scaling = MP_UI_GetPreviewScalingFactor();
    // The question is asked only when preview mode really renders below full size.
    if (COptions::getInstance()->m_bPreviewMode && scaling < 1.0f) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                          bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.SetYesIsStandardButton();
        RunMessageBox(box);
        if (box.YesClicked()) {
            // Preview is switched off for the save and switched back on after it, through
            // toggledPreview.
            services->PrepareForSave(true);
            services->TogglePreviewMode();
            toggledPreview = true;
        }
    }

    int width = 0, height = 0;
    // Width and height always come from the merged buffer, even when the post-processing buffer
    // replaces it below.
    const uint16_t* buffer = services->MergedBuffer(&width, &height);
    const bool hdrStage = services->IsExposureSeriesPanelVisible();
    if (!hdrStage)
        buffer = services->PostProcessingBuffer();

    const SCropData* cropData = nullptr;
    // Crop data is passed only when a crop was applied or a caption text was entered; otherwise
    // the writer gets null.
    if (cropResult.CropData.bUsed || !cropResult.CropData.strText.isEmpty())
        cropData = &cropResult.CropData;
    bool saved = false;
    {
        // The block scope ends the progress object before the status message and the preview
        // switch-back run.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        if (!buffer) {
            HDRProgressThread::AddMessage(4, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        } else if (target.type == CImageWriter::eUNKNOWN) {
            // The writer names the file and says that its ending is unknown.
            SaveImageFile(target.path, buffer, 100, hdrStage, width, height, services->MasterFileName(), cropData);
        } else {
            CImageWriter writer(WriterContext(m_pSaveResultServices));
            saved = writer.SaveImageFileAs(target.type, target.path, target.path, buffer, 100, hdrStage, width, height,
                                           services->MasterFileName(), cropData);
        }
    }
    // The message stays on the status bar for 5000 ms.
    if (saved)
        statusBar()->showMessage(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(target.path)), 5000);
    if (toggledPreview)
        services->TogglePreviewMode();
    services->RestoreAfterSave();
}

// --- Printing -----------------------------------------------------------------------------------

void HDRMainWindow::printResultImage()
{
    // The printer keeps its own resolution: a page laid out at a couple of dots per
    // inch comes out empty on the print engines of this platform.
    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0, height = 0;
    const uint16_t* picture = nullptr;
    // Without services the picture stays null and the size 0 by 0, which the check after the
    // dialog turns into the warning.
    if (m_pSaveResultServices) {
        picture = m_pSaveResultServices->MergedBuffer(&width, &height);
        if (!m_pSaveResultServices->IsExposureSeriesPanelVisible())
            picture = m_pSaveResultServices->PostProcessingBuffer();
    }
    // Wider-than-tall pictures are printed in landscape so that the scaled picture fills more of
    // the page.
    if (width > height)
        printer.setPageOrientation(QPageLayout::Landscape);
    // The product is formed in 64 bits so that large pictures cannot overflow int before the 4
    // bytes per pixel are counted.
    auto* argb = static_cast<uint32_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 4));

    bool accepted = false;
    if (s_PrintDialogRunner) {
        accepted = s_PrintDialogRunner(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // A cancelled dialog returns before anything is converted or painted.
    if (!accepted)
        return;
    if (!argb || !picture || width < 1 || height < 1) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                          QString(), tr("Ok"));
        RunMessageBox(box);
        return;
    }
    MP_UI_ConvertRGB48toARGB8888(width, height, picture, argb);
    // The QImage reads the ARGB buffer without copying it, with 4 bytes per pixel as the stride;
    // the pixmap made next holds its own copy.
    const QImage image(reinterpret_cast<const uchar*>(argb), width, height, width * 4, QImage::Format_ARGB32);
    const QPixmap pixmap = QPixmap::fromImage(image);
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect viewport = painter.viewport();
    QSize size = pixmap.size();
    // Scaling keeps the aspect ratio, for example a 4000 by 3000 picture on an 800 by 1100
    // viewport becomes 800 by 600.
    size.scale(viewport.size(), Qt::KeepAspectRatio);
    // The viewport is shrunk by 30 and moved by 15 for a margin on each side, so the example
    // prints at 770 by 570; setWindow then maps pixmap pixels onto that area.
    painter.setViewport(viewport.x() + 15, viewport.y() + 15, size.width() - 30, size.height() - 30);
    painter.setWindow(pixmap.rect());
    painter.drawPixmap(0, 0, pixmap);
}
