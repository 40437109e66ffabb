// HDRMainWindow: the remembered dialog folder and the dialogs built on it: curve
// files of the position picker, one image for the selective painter, and the
// writers of a grey mask and of the series' depth map.
//
// Every dialog that remembers folders shares the key lastDialogPath of
// lastsaveformat.ini; a preference folder of the dialog's kind wins over it and,
// while it is set, the dialog does not remember either.

#include "app/hdrmainwindow.h"

#include "engine/exposureseries.h"
#include "engine/foundation_folders.h"
#include "engine/hdrprogresswindow.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <memory>

namespace
{

const char* const kLastDialogPathKey = "lastDialogPath";

QString LastSaveFormatIniPath() { return Helper::GetUserFolder() + QStringLiteral("/lastsaveformat.ini"); }

enum class EFallback
{
    None,
    UserFolder,
    Pictures,
};

// How a kind of dialog finds its start folder: 1. the remembered folder, 2. the
// preference folder when set, 3. the fallback while still empty, 4. the hand-over
// source folder when it names one.
struct SDialogFolderRule
{
    HDRMainWindow::EDialogFolder kind;
    HDROptionsWindow::EPaths preference;
    EFallback fallback;
    bool handoverFirst;
};

const SDialogFolderRule kDialogFolderRules[] = {
    {HDRMainWindow::eFolderCurve, HDROptionsWindow::ePathPresets, EFallback::UserFolder, false},
    {HDRMainWindow::eFolderImageOpen, HDROptionsWindow::ePathSingle, EFallback::Pictures, true},
    {HDRMainWindow::eFolderSeriesOpen, HDROptionsWindow::ePathSeries, EFallback::Pictures, false},
    {HDRMainWindow::eFolderMaskWriter, HDROptionsWindow::ePathResults, EFallback::None, true},
    {HDRMainWindow::eFolderDepthMap, HDROptionsWindow::ePathResults, EFallback::None, false},
    {HDRMainWindow::eFolderResultSave, HDROptionsWindow::ePathResults, EFallback::None, false},
    {HDRMainWindow::eFolderProject, HDROptionsWindow::ePathProjects, EFallback::None, false},
    // The fusion-profile import and export and the add-on import remember no folder of
    // their own.
    {HDRMainWindow::eFolderProfile, HDROptionsWindow::ePathPresets, EFallback::None, false},
    {HDRMainWindow::eFolderAddon, HDROptionsWindow::ePathPresets, EFallback::None, false},
};

const SDialogFolderRule& RuleOf(HDRMainWindow::EDialogFolder kind)
{
    for (const SDialogFolderRule& rule : kDialogFolderRules)
        if (rule.kind == kind)
            return rule;
    return kDialogFolderRules[0];
}

} // namespace

// The two grey writers: one procedure, these differences.
struct HDRMainWindow::SGreyWriter
{
    EDialogFolder folder;
    const char* suffix;
    const char* caption; // also the progress title
    const char* progressText;
};

namespace
{

const HDRMainWindow::SGreyWriter kMaskWriter = {HDRMainWindow::eFolderMaskWriter, "_mask",
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "Maske speichern"),
                                 QT_TRANSLATE_NOOP("HDRMainWindow", "Maske wird gespeichert")};
const HDRMainWindow::SGreyWriter kDepthMapWriter = {HDRMainWindow::eFolderDepthMap, "_depthmap",
                                     QT_TRANSLATE_NOOP("HDRMainWindow", "Tiefenkarte speichern"),
                                     QT_TRANSLATE_NOOP("HDRMainWindow", "Tiefenkarte wird gespeichert")};
// The progress titles of the two writers, in the progress window's context.
[[maybe_unused]] const char* const kGreyWriterTitles[] = {
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"),
};

const char* const kGreyWriterFilter =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";
const char* const kGreyWriterPreselected = "TIFF 16-Bit (*.tiff)";

} // namespace

// --- The remembered folder ---------------------------------------------------------------

void HDRMainWindow::pathToFolderSettings(QString path, QString key, bool strip)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (strip) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            path = path.left(slash);
    }
    QSettings settings(LastSaveFormatIniPath(), QSettings::IniFormat);
    settings.setValue(key, path);
}

QString HDRMainWindow::pathfromFolderSettings(QString key)
{
    const QString ini = LastSaveFormatIniPath();
    if (!QFileInfo::exists(ini))
        return QString();
    QSettings settings(ini, QSettings::IniFormat);
    return settings.value(key).toString();
}

QString HDRMainWindow::PreferenceFolder(int kind)
{
    const auto paths = HDROptionsWindow::EPaths(kind);
    // Without the preferences window (the batch process, tests) their file answers.
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(paths) : HDROptionsWindow::GetPathFromSettings(paths);
}

QString HDRMainWindow::DialogStartFolder(EDialogFolder kind) const
{
    const SDialogFolderRule& rule = RuleOf(kind);
    QString folder = pathfromFolderSettings(QLatin1String(kLastDialogPathKey));
    const QString preferred = PreferenceFolder(rule.preference);
    if (!preferred.isEmpty())
        folder = preferred;
    if (folder.isEmpty()) {
        if (rule.fallback == EFallback::UserFolder)
            folder = Helper::GetUserFolder();
        else if (rule.fallback == EFallback::Pictures)
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (rule.handoverFirst && !m_sHandoverSourceFolder.isEmpty())
        folder = m_sHandoverSourceFolder;
    return folder;
}

void HDRMainWindow::RememberDialogFolder(EDialogFolder kind, const QString& chosenPath)
{
    if (chosenPath.isEmpty() || !PreferenceFolder(RuleOf(kind).preference).isEmpty())
        return;
    pathToFolderSettings(chosenPath, QLatin1String(kLastDialogPathKey), true);
}

// --- Curve files and one image -----------------------------------------------------------

QString HDRMainWindow::SplineSaveFileDialog()
{
    const QString path = RunSaveFileDialog(tr("Kurvendatei speichern"), DialogStartFolder(eFolderCurve),
                                           tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr);
    RememberDialogFolder(eFolderCurve, path);
    return path;
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    const QString path = RunOpenFileDialog(tr("Kurvendatei einladen"), DialogStartFolder(eFolderCurve),
                                           tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr);
    RememberDialogFolder(eFolderCurve, path);
    return path;
}

QString HDRMainWindow::ImageFileDialog()
{
    const QString path =
        RunOpenFileDialog(tr("Bild einladen"), DialogStartFolder(eFolderImageOpen), m_sFileFilterOpenImages, nullptr);
    RememberDialogFolder(eFolderImageOpen, path);
    return path;
}

QLabel* HDRMainWindow::PreviewImageLabel() const { return g_pPreviewImage; }

// --- Grey mask and depth map -------------------------------------------------------------

QString HDRMainWindow::GreyImageName() const
{
    const QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    return name.isEmpty() ? tr("MyImage") : name;
}

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, unsigned short* grey)
{
    if (!grey || width <= 0 || height <= 0)
        return;
    SaveGreyImage(kMaskWriter, width, height, grey, 1);
}

void HDRMainWindow::SaveDepthMap()
{
    const CExposureSeries* series = m_pExposureSeries;
    if (!series || !series->m_pDepthMap || series->m_iDepthMapWidth <= 0 || series->m_iDepthMapHeight <= 0)
        return;
    // The green channel of the RGB48 depth map.
    SaveGreyImage(kDepthMapWriter, series->m_iDepthMapWidth, series->m_iDepthMapHeight, series->m_pDepthMap + 1, 3);
}

void HDRMainWindow::SaveGreyImage(const SGreyWriter& writer, int width, int height, const unsigned short* grey,
                                  int step)
{
    const QString caption = tr(writer.caption);
    const QString filter = QLatin1String(kGreyWriterFilter);
    QString selected = QLatin1String(kGreyWriterPreselected);
    const QString name = GreyImageName();
    const QString proposal = DialogStartFolder(writer.folder) + QLatin1Char('/') + name + QLatin1String(writer.suffix);
    const QString path = RunSaveFileDialog(caption, proposal, filter, &selected);
    if (path.isEmpty())
        return;
    RememberDialogFolder(writer.folder, path);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(4, false);
    HDRProgressThread::AddMessage(4, tr(writer.progressText), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", writer.caption));
    HDRProgressThread::AddMessage(4, 0.0f);
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<unsigned short, decltype(&std::free)> rgb(
        static_cast<unsigned short*>(std::malloc(pixels * 3 * sizeof(unsigned short))), &std::free);
    if (!rgb) {
        HDRProgressThread::AddMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    } else {
        unsigned short* out = rgb.get();
        for (size_t i = 0; i < pixels; ++i) {
            const unsigned short v = grey[i * size_t(step)];
            out[3 * i] = v;
            out[3 * i + 1] = v;
            out[3 * i + 2] = v;
        }
        SaveImageFile(path, out, 100, false, width, height, name, nullptr);
    }
    HDRProgressThread::AddMessage(4, 1.0f);
}
