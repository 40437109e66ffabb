// Builds the example projects the program installs: each named set of exposures is
// shrunk to a small size, loaded and merged by the main window as the user would, and
// saved as project <n>.hdrProject with its data folder in the output folder, beside
// the set's attribution (<n>-PROVENANCE.md).
//
//   lumentis_make_examples <output folder> <n>:<set folder>:<file>,<file>,... ...
//
// It runs with its own temporary home folder and the offscreen platform, so that the
// user folder it writes (history, preferences) is thrown away afterwards.

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The long side of the example pictures: small enough to ship, large enough to see.
constexpr int kLongSide = 480;

// Writes a copy of `source` shrunk to the long side into `folder`; its path, empty on failure.
QString ShrunkCopy(const QString& source, const QString& folder)
{
    const QByteArray in = QFile::encodeName(source);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(in.constData(), 0);
    FIBITMAP* bitmap = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, in.constData(), 0);
    if (!bitmap)
        return QString();
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const double scale = double(kLongSide) / double(std::max(w, h));
    FIBITMAP* small = scale < 1.0 ? FreeImage_Rescale(bitmap, std::max(1, int(w * scale + 0.5)),
                                                      std::max(1, int(h * scale + 0.5)), FILTER_BILINEAR)
                                  : FreeImage_Clone(bitmap);
    FreeImage_Unload(bitmap);
    if (!small)
        return QString();
    FIBITMAP* rgb = FreeImage_GetBPP(small) == 24 ? small : FreeImage_ConvertTo24Bits(small);
    const QString target = folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".jpg");
    const bool saved = rgb && FreeImage_Save(FIF_JPEG, rgb, QFile::encodeName(target).constData(), JPEG_QUALITYSUPERB);
    if (rgb && rgb != small)
        FreeImage_Unload(rgb);
    FreeImage_Unload(small);
    return saved ? target : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <n>:<set folder>:<file>,<file>,...\n", argv[0]);
        return 2;
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/lumentis-examples-XXXXXX"));
    if (!home.isValid())
        return 2;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    FreeImage_Initialise(FALSE);
    MP_UI_Init("", 4);

    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    int failures = 0;
    {
        HDRMainWindow window((QString()));
        // Set after the window, whose preferences apply their own: no question, no
        // undo timeline, compressed data files.
        MP_UI_SetAskForSaveProjectMode(0);
        MP_UI_SetSaveTimeLineMode(0);
        MP_UI_SetBufferCompressionMode(1);
        for (int a = 2; a < argc; ++a) {
            const QStringList parts = QString::fromLocal8Bit(argv[a]).split(QLatin1Char(':'));
            if (parts.size() != 3) {
                ++failures;
                continue;
            }
            const QString number = parts[0], set = parts[1];
            QStringList files;
            for (const QString& name : parts[2].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString copy = ShrunkCopy(set + QLatin1Char('/') + name, home.path());
                if (!copy.isEmpty())
                    files << copy;
            }
            window.loadExposureLatitude(files, true);
            const QString project = output + QLatin1Char('/') + number + QStringLiteral(".hdrProject");
            HDRMainWindow::removeDir(HDRMainWindow::ProjectDataFolder(project));
            window.SetCurrentProjectPath(project);
            if (!window.ExposureSeries() || !window.saveProjectFile()) {
                std::fprintf(stderr, "example %s could not be made\n", number.toLocal8Bit().constData());
                ++failures;
            }
            const QString provenance = output + QLatin1Char('/') + number + QStringLiteral("-PROVENANCE.md");
            QFile::remove(provenance);
            QFile::copy(set + QStringLiteral("/PROVENANCE.md"), provenance);
            window.DiscardProject();
        }
    }
    FreeImage_DeInitialise();
    return failures == 0 ? 0 : 1;
}
