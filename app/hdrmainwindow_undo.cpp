// HDRMainWindow: undo points. An undo point is the whole project written into the
// user folder's "temp<n>/" with a picture of the result ("undo.png"), its thumbnail
// ("undo.dat", 160 x 120 RGB48) and its date ("datetime.ini"); restoring one replaces
// the current work by it and keeps every undo point. The timeline lists them.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/foundation_folders.h"
#include "engine/hdrprogresswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
constexpr size_t kThumbBytes = size_t(kThumbWidth) * kThumbHeight * 6;
constexpr unsigned kCleanCategory = 17;

struct SFreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using RGB48Buffer = std::unique_ptr<unsigned short[], SFreeDeleter>;

RGB48Buffer AllocateRGB48(size_t pixels) { return RGB48Buffer(static_cast<unsigned short*>(std::malloc(pixels * 6))); }

// The date and time in Qt's text forms, "Thu Dec 11 2025 - 14:03:59".
QString UndoDateTimeText()
{
    return QDate::currentDate().toString(Qt::TextDate) + QStringLiteral(" - ") +
           QTime::currentTime().toString(Qt::TextDate);
}

} // namespace

// Mode 2 blocks the input without the preview's notice of mode 1 (the de-ghosting's).
HDRMainWindow::SUserInputBlock::SUserInputBlock() : m_iPrevious(MP_UI_GetBlockUserMode())
{
    if (m_iPrevious == 0)
        MP_UI_SetBlockUserMode(2);
}

HDRMainWindow::SUserInputBlock::~SUserInputBlock() { MP_UI_SetBlockUserMode(m_iPrevious); }

bool HDRMainWindow::ComposeUndoPictures(const unsigned short* result, int w, int h, int tw, int th, int background,
                                        unsigned short* timeline, unsigned short* thumbnail, int* fittedWidth,
                                        int* fittedHeight)
{
    if (!result || w < 1 || h < 1 || tw < 1 || th < 1)
        return false;
    // Shrunk in small single-precision steps until it fits; never enlarged.
    float fw = float(w), fh = float(h);
    while (fw > float(tw) || fh > float(th)) {
        fw *= 0.9999f;
        fh *= 0.9999f;
    }
    const int sw = std::max(1, int(std::floor(fw + 0.5f)));
    const int sh = std::max(1, int(std::floor(fh + 0.5f)));
    RGB48Buffer fitted = AllocateRGB48(size_t(sw) * size_t(sh));
    if (!fitted)
        return false;
    if (MP_MT_zoomPreviewPicture(result, fitted.get(), 0, 0, 0, 0, float(sw), float(sh), float(sw), float(w), float(h),
                                 0.0f, 0.0f, float(w), float(h)) != 0)
        return false;
    const unsigned short rgb[3] = {static_cast<unsigned short>(((background >> 16) & 0xFF) * 256),
                                   static_cast<unsigned short>(((background >> 8) & 0xFF) * 256),
                                   static_cast<unsigned short>((background & 0xFF) * 256)};
    const size_t timelinePixels = size_t(tw) * size_t(th);
    for (size_t i = 0; i < timelinePixels; ++i)
        std::memcpy(timeline + i * 3, rgb, sizeof(rgb));
    const int left = (tw - sw) / 2, top = (th - sh) / 2;
    for (int y = 0; y < sh; ++y)
        std::memcpy(timeline + (size_t(top + y) * size_t(tw) + size_t(left)) * 3, fitted.get() + size_t(y) * sw * 3,
                    size_t(sw) * 6);
    if (MP_MT_zoomPreviewPicture(timeline, thumbnail, 0, 0, 0, 0, float(kThumbWidth), float(kThumbHeight),
                                 float(kThumbWidth), float(tw), float(th), 0.0f, 0.0f, float(tw), float(th)) != 0)
        return false;
    if (fittedWidth)
        *fittedWidth = sw;
    if (fittedHeight)
        *fittedHeight = sh;
    return true;
}

void HDRMainWindow::SaveUndo()
{
    // Undo points are taken of a loaded, merged series; without a result there is
    // nothing to take.
    int w = 0, h = 0;
    if (!m_pExposureSeries || !GetActualResultBuffer(&w, &h) || w < 1 || h < 1)
        return;
    SUserInputBlock block;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const int timelineMode = MP_UI_GetSaveTimeLineMode();
    const QString project = m_sCurrentProjectPath;
    MP_UI_SetSaveTimeLineMode(0);

    const int n = m_iUndoLevel + 1;
    setUndoLevel(n);
    m_iChangeCounter = 2;
    m_bProjectUndo = true;
    const QString folder = UndoFolder(n) + QLatin1Char('/');
    // A folder left by an earlier run of the numbers is replaced whole.
    removeDir(UndoFolder(n));
    QDir().mkpath(folder);
    m_sCurrentProjectPath = folder + QStringLiteral("undo.hdrProject");

    // Every undo project is written compressed and with parallel jobs.
    const int compression = MP_UI_GetBufferCompressionMode();
    const int multithreading = MP_UI_GetUseMultithreadingMode();
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    bool taken = saveProjectFile();
    MP_UI_SetUseMultithreadingMode(multithreading);
    MP_UI_SetBufferCompressionMode(compression);
    if (getUndoAct)
        getUndoAct->setEnabled(true);
    if (saveProjectAct)
        saveProjectAct->setEnabled(saveEnabled);

    // The result as it is after the project was written.
    const unsigned short* result = taken ? GetActualResultBuffer(&w, &h) : nullptr;
    taken = result && w > 0 && h > 0;
    if (taken) {
        int tw = 0, th = 0;
        GetTimeLineImageSize(&tw, &th);
        RGB48Buffer timeline = AllocateRGB48(size_t(std::max(tw, 0)) * size_t(std::max(th, 0)));
        RGB48Buffer thumbnail = AllocateRGB48(size_t(kThumbWidth) * kThumbHeight);
        taken = timeline && thumbnail &&
                ComposeUndoPictures(result, w, h, tw, th, MP_UI_GetBackgroundColor(), timeline.get(),
                                    thumbnail.get(), nullptr, nullptr);
        if (taken) {
            SaveImageFile(folder + QStringLiteral("undo.pn8"), timeline.get(), 98, false, tw, th, QString(), nullptr);
            QFile dat(folder + QStringLiteral("undo.dat"));
            if (dat.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                dat.write(reinterpret_cast<const char*>(thumbnail.get()), qint64(kThumbBytes));
                dat.close();
            }
            if (m_pTimeline)
                m_pTimeline->AddItem(thumbnail.get(), kThumbWidth, kThumbHeight, n, UndoDateTimeText(), true);
            QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                .setValue(QStringLiteral("datetime"), UndoDateTimeText());
        }
    }
    if (taken) {
        HDRCountUsage(QStringLiteral("m_iUndoSaved"), 1);
    } else {
        // An undo point without its entry would put folder numbers and entries out of
        // step: the folder goes and the level returns.
        removeDir(UndoFolder(n));
        setUndoLevel(n - 1);
    }
    m_bProjectUndo = false;
    MP_UI_SetSaveTimeLineMode(timelineMode);
    m_sCurrentProjectPath = project;
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::setUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::SetUndo() { setUndo(); }

void HDRMainWindow::RestoreTimeline(int n)
{
    SUserInputBlock block;
    const QString project = m_sCurrentProjectPath;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const bool example = m_bExampleProject;
    const QString path = UndoFolder(n) + QStringLiteral("/undo.hdrProject");
    const int ask = MP_UI_GetAskForSaveProjectMode();
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetAskForSaveProjectMode(0);
    MP_UI_SetBufferCompressionMode(1);
    const int level = m_iUndoLevel;
    const int lastIndex = m_pTimeline ? m_pTimeline->LastIndex() : -1;
    // The hand-over state of a run started from a plug-in survives the new project.
    const QString importApplication = m_sImportApplication;
    const QString pluginType = m_sPluginType;
    const QString handoverFolder = m_sHandoverSourceFolder;

    newProject();
    m_sImportApplication = importApplication;
    m_sPluginType = pluginType;
    m_sHandoverSourceFolder = handoverFolder;
    SetImportApplication(importApplication, pluginType);
    openProject(path);
    const bool restored = m_pExposureSeries != nullptr;

    if (m_pTimeline)
        m_pTimeline->SetLastIndex(lastIndex);
    m_iUndoLevel = level;
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetAskForSaveProjectMode(ask);
    if (getUndoAct)
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
    if (restored) {
        if (saveProjectAct)
            saveProjectAct->setEnabled(saveEnabled);
        // The snapshot is the project that was open before, not the undo file.
        m_sCurrentProjectPath = project;
        m_bExampleProject = example;
        HDRCountUsage(QStringLiteral("m_iUndoLoaded"), 1);
    }
    // A failed restore leaves the window empty with no project named and saving off,
    // so that empty work is never saved over the user's project.
    updateWindowTitle();
    if (m_pTimeline)
        m_pTimeline->SetTitle();
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0)
        return;
    const int n = m_iUndoLevel;
    if (m_pTimeline)
        m_pTimeline->SetKeepEntries(true);
    RestoreTimeline(n);
    // The newest undo point goes only once it is back in the window.
    if (!m_pExposureSeries)
        return;
    if (m_pTimeline) {
        m_pTimeline->DeleteItem(n);
    } else {
        removeDir(UndoFolder(n));
        setUndoLevel(n - 1);
    }
}

void HDRMainWindow::clearUndo()
{
    const QFileInfoList folders = QDir(Helper::GetUserFolder())
                                      .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    static const QRegularExpression undoName(QStringLiteral("^temp\\d+$"));
    // Without undo folders no progress window is opened while the window closes.
    const bool any = std::any_of(folders.begin(), folders.end(),
                                 [](const QFileInfo& f) { return undoName.match(f.fileName()).hasMatch(); });
    if (any) {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kCleanCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        const int count = int(folders.size());
        for (int i = 0; i < count; ++i) {
            if (undoName.match(folders[i].fileName()).hasMatch()) {
                const QString path = folders[i].absoluteFilePath();
                removeDir(path);
                std::cout << "removeDir: " << path.toLocal8Bit().constData() << std::endl;
            }
            HDRProgressThread::AddMessage(kCleanCategory, float(i + 1) / float(count));
        }
    }
    if (m_pTimeline)
        m_pTimeline->Reset();
}
