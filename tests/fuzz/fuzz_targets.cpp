// The fuzz targets (see fuzz_targets.h).
#include "fuzz_targets.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_folders.h"
#include "engine/imagefiles.h"
#include "engine/imageloader.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"
#include "windows/hdroptionswindow.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Pictures above this many pixels are decoded but not prepared: preparing them only
// costs time, the code it runs is the same.
constexpr size_t kPreparedPixelLimit = size_t(1) << 20;

// A counter that makes every settings file a new one: the settings class keeps the
// files it read and would otherwise give an unchanged file's old contents.
qint64 s_iFileCounter = 0;

bool WriteFuzzFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = size == 0 || file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
    file.close();
    // A new time stamp for every input: a cached file of the same name and size is
    // then read again.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(1000 * ++s_iFileCounter), QFileDevice::FileModificationTime);
    return written;
}

} // namespace

void FuzzSetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The fuzzers run without the test entry: they make their own home folder and
    // application object (the preferences reader builds widgets).
    if (!QCoreApplication::instance()) {
        static QTemporaryDir home(QDir::tempPath() + "/lumentis-fuzz-home-XXXXXX");
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "lumentis-fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    QDir().mkpath(Helper::GetUserFolder());
    MP_UI_Init("", 1);
    MP_UI_SetShowExecuteKernelOutput(0);
    static HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;
    // The library's complaints go where the application sends them.
    FreeImage_SetOutputMessage(NoteImageLibraryMessage);
}

int FuzzImageLoader(const uint8_t* data, size_t size)
{
    const QString path = QDir::tempPath() + QStringLiteral("/lumentis-fuzz-image-%1").arg(QCoreApplication::applicationPid());
    if (!WriteFuzzFile(path, data, size))
        return 0;
    CImageLoader loader;
    loader.m_iThreadLimit = 1;
    loader.Enqueue(path, true);
    loader.Load();
    FIBITMAP* bitmap = loader.m_vecBitmaps.value(0);
    if (bitmap) {
        CExposure exposure;
        if (exposure.Load(path, bitmap)) {
            exposure.ParseExif(bitmap);
            exposure.SetDateTime(bitmap);
            const size_t pixels = size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap);
            if (pixels <= kPreparedPixelLimit) {
                exposure.Prepare(bitmap, loader.m_vecPreviewLuminances.value(0, -1.0f)); // takes the bitmap
                bitmap = nullptr;
            }
        }
        if (bitmap)
            FreeImage_Unload(bitmap);
        // The metadata reader opens the file on its own.
        exposure.LoadExif();
    }
    QFile::remove(path);
    return 0;
}

int FuzzSettingsReaders(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int reader = data[0] % 3;
    ++data;
    --size;
    if (reader == 0) {
        const QString name = QStringLiteral("fuzz-rawdev-%1").arg(s_iFileCounter);
        const QString path = HDRRAWDevelopmentOptions::SettingsPath(name);
        if (WriteFuzzFile(path, data, size)) {
            HDRRAWDevelopmentOptions options;
            options.FromSettings(name);
        }
        QFile::remove(path);
    } else if (reader == 1) {
        // One preferences window, as the program has; every input is its options.ini.
        // Its notices (a file that switches the safety questions off) answer at once.
        HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        static HDROptionsWindow* window = new HDROptionsWindow(nullptr);
        if (WriteFuzzFile(HDROptionsWindow::GetOptionsIniPath(), data, size))
            window->FromSettings();
        QFile::remove(HDROptionsWindow::GetOptionsIniPath());
    } else {
        const QString path = QDir::tempPath() + QStringLiteral("/lumentis-fuzz-preset-%1-%2.ini")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(s_iFileCounter);
        if (WriteFuzzFile(path, data, size)) {
            CPostProcessing chain;
            chain.FromSettings(path);
        }
        QFile::remove(path);
    }
    return 0;
}

int FuzzDataBufferReaders(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    int width = data[0] % 64 + 1, height = data[1] % 64 + 1, bytesPerPixel = data[2] % 8 + 1;
    MP_UI_SetBufferCompressionMode(data[3] & 1);
    QString path = QDir::tempPath() + QStringLiteral("/lumentis-fuzz-buffer-%1").arg(QCoreApplication::applicationPid());
    if (WriteFuzzFile(path, data + 4, size - 4)) {
        std::vector<unsigned char> buffer(size_t(width) * size_t(height) * size_t(bytesPerPixel), 0);
        unsigned char* pointer = buffer.data();
        Helper::MT_LoadDataBuffer(1, &path, &pointer, &width, &height, &bytesPerPixel);
        CExposureSeries::LoadDataBuffer(reinterpret_cast<char*>(pointer), unsigned(buffer.size()), path);
    }
    QFile::remove(path);
    MP_UI_SetBufferCompressionMode(0);
    return 0;
}
