// The threaded image loader.

#include "engine/imageloader.h"

#include "core/MP_calc.h"
#include "core/MP_calc_tsan.h"
#include "engine/exposure.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imagefiles.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

QString trLoader(const char* text) { return QCoreApplication::translate("CImageLoader", text); }
QString trThread(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

// A JPEG read with the library's EXIF rotation flag is upright already. Its orientation
// tag is set to "top, left side" so that nothing turns it a second time, neither the
// orientation routine nor a program reading a file saved with these metadata.
void MarkUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return;
    FITAG* upright = FreeImage_CreateTag();
    if (!upright)
        return;
    const WORD one = 1;
    FreeImage_SetTagKey(upright, "Orientation");
    FreeImage_SetTagID(upright, 0x0112);
    FreeImage_SetTagType(upright, FIDT_SHORT);
    FreeImage_SetTagCount(upright, 1);
    FreeImage_SetTagLength(upright, sizeof(one));
    FreeImage_SetTagValue(upright, &one);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", upright);
    FreeImage_DeleteTag(upright);
}

} // namespace

FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    if (!bitmap || !g_pRAWDevelopment || !g_pRAWDevelopment->isChecked(HDRRAWDevelopmentOptions::m_pOrientationCheckBox))
        return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return bitmap;
    const char* text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag);
    const QString orientation = QString::fromLatin1(text ? text : "");
    // The library turns counter-clockwise for positive angles. Row 0 on the right side
    // (6) is shown by a clockwise quarter turn, row 0 on the left side (8) by a
    // counter-clockwise one.
    double angle = 0.0;
    if (orientation.contains(QLatin1String("right side, top")))
        angle = -90.0;
    else if (orientation.contains(QLatin1String("left side, bottom")))
        angle = 90.0;
    else if (orientation.contains(QLatin1String("bottom, right side")))
        angle = 180.0;
    if (angle == 0.0)
        return bitmap;
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!turned)
        return bitmap;
    FreeImage_CloneMetadata(turned, bitmap);
    MarkUpright(turned);
    FreeImage_Unload(bitmap);
    return turned;
}

// --- Loading into a caller's buffer ---------------------------------------------------------

namespace {

// The checks both buffer loaders start with: 0 when the call may go on.
int CheckBufferLoad(const QString& file, int width, int height, const void* output)
{
    if (!output)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (file.isEmpty())
        return -8;
    return 0;
}

// Loads the file and rescales it to width x height, reporting on category 1 of the
// open channel; null when either step fails. The loaded bitmap is released here; the
// file's size goes through the pointers that are given.
FIBITMAP* LoadRescaled(const QString& file, int width, int height, int* fileWidth, int* fileHeight)
{
    HDRProgressThread::AddMessage(1, 0.0f);
    FIBITMAP* bitmap = LoadImageToFiBitmap(file, nullptr);
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return nullptr;
    if (fileWidth)
        *fileWidth = int(FreeImage_GetWidth(bitmap));
    if (fileHeight)
        *fileHeight = int(FreeImage_GetHeight(bitmap));
    FIBITMAP* rescaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
    FreeImage_Unload(bitmap);
    HDRProgressThread::AddMessage(1, 0.9f);
    return rescaled;
}

void OpenBufferLoadChannel()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
}

} // namespace

int LoadImageToGrey16Buffer(const QString& file, int width, int height, unsigned short* grey)
{
    if (const int refused = CheckBufferLoad(file, width, height, grey))
        return refused;
    const size_t pixels = size_t(width) * size_t(height);
    auto* scratch = static_cast<unsigned short*>(malloc(pixels * 6));
    int result = -1;
    {
        HDRProgressThread progress(1, 0);
        OpenBufferLoadChannel();
        FIBITMAP* rescaled = LoadRescaled(file, width, height, nullptr, nullptr);
        if (rescaled && scratch && CExposure::own_FreeImage_ConvertToRGB16(rescaled, scratch, false)) {
            HDRProgressThread::AddMessage(1, 0.97f);
            for (size_t i = 0; i < pixels; ++i) {
                const unsigned sum = unsigned(scratch[i * 3]) + scratch[i * 3 + 1] + scratch[i * 3 + 2];
                grey[i] = static_cast<unsigned short>(sum / 3);
            }
            HDRProgressThread::AddMessage(1, 0.99f);
            result = 0;
        }
        if (rescaled)
            FreeImage_Unload(rescaled);
        HDRProgressThread::AddMessage(1, 1.0f);
    }
    free(scratch);
    return result;
}

int LoadImageToRGB48Buffer(const QString& file, int width, int height, unsigned short* rgb48, int* fileWidth,
                           int* fileHeight)
{
    if (const int refused = CheckBufferLoad(file, width, height, rgb48))
        return refused;
    int result = -1;
    HDRProgressThread progress(1, 0);
    OpenBufferLoadChannel();
    if (FIBITMAP* rescaled = LoadRescaled(file, width, height, fileWidth, fileHeight)) {
        if (CExposure::own_FreeImage_ConvertToRGB16(rescaled, rgb48, false))
            result = 0;
        HDRProgressThread::AddMessage(1, 0.99f);
        FreeImage_Unload(rescaled);
    }
    HDRProgressThread::AddMessage(1, 1.0f);
    return result;
}

// --- CLoadThread --------------------------------------------------------------------------

FIBITMAP* const CLoadThread::CheckedMarker = reinterpret_cast<FIBITMAP*>(1);
FIBITMAP* (*CLoadThread::s_pRotateByExif)(FIBITMAP*) = RotateFreeImageByExifOrientation;

CLoadThread::CLoadThread(const QString& path, bool load) : m_strFileName(path), m_bLoad(load) {}

CLoadThread::~CLoadThread()
{
    // Deleting a running thread would end the process.
    wait();
}

void CLoadThread::run()
{
    MP_TsanAcquire(this);
    runLoad();
    // The bitmap and the messages are handed to the loader's thread.
    MP_TsanRelease(this);
}

void CLoadThread::runLoad()
{
    // The file system's own encoding, so that names with umlauts load.
    const QByteArray name = QFile::encodeName(m_strFileName);
    FREE_IMAGE_FORMAT format = ImageFileFormat(name);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        HDRProgressThread::AddMessage(
            1, CExposure::ExtractFileName(m_strFileName) + ": " + trThread("Datei ist kein Bild"), 2);
        return;
    }
    if (!m_bLoad) {
        m_pBitmap = CheckedMarker;
        return;
    }

    FIBITMAP* bitmap = nullptr;
    if (format == FIF_RAW) {
        // The embedded preview only serves to measure the brightness the camera chose.
        if (FIBITMAP* preview = FreeImage_Load(FIF_RAW, name.constData(), RAW_PREVIEW)) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            auto* rgb = static_cast<unsigned short*>(calloc(size_t(w) * size_t(h) * 3 + 3, sizeof(unsigned short)));
            if (rgb) {
                CExposure::own_FreeImage_ConvertToRGB16(preview, rgb, false);
                m_fPreviewLuminance = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
                free(rgb);
            }
            FreeImage_Unload(preview);
        }
    }
    const double start = MP_UI_GetActualTime();
    const QString file = CExposure::ExtractFileName(m_strFileName);
    SImageDecodeNotes notes;
    if (format == FIF_JPEG) {
        bitmap = DecodeImageFileChecked(FIF_JPEG, name, JPEG_ACCURATE | JPEG_EXIFROTATE, &notes);
        if (bitmap)
            MarkUpright(bitmap);
    } else {
        bitmap = DecodeImageFileChecked(format, name, 0, &notes);
    }
    if (notes.exifDropped)
        HDRProgressThread::AddMessage(1, file + ": " + trThread("EXIF-Daten beschädigt"), 1);
    // A picture the decoder complained about (cut off, for example) is kept, with a
    // warning; a file that gave no picture is reported by the exposure that wanted it.
    if (notes.refused)
        HDRProgressThread::AddMessage(1, file + ": " + trThread("Datei ist beschädigt"), 2);
    else if (bitmap && notes.damaged)
        HDRProgressThread::AddMessage(1, file + ": " + trThread("Datei ist beschädigt"), 1);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%6.2f ms Load: %s\n", MP_UI_CalcTimeDifference(start), name.constData());
    m_pBitmap = s_pRotateByExif ? s_pRotateByExif(bitmap) : bitmap;
}

// --- CImageLoader ----------------------------------------------------------------------------

CImageLoader::CImageLoader() : m_iThreadLimit(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecPreviewLuminances.clear();
}

void CImageLoader::Enqueue(const QString& path, bool load)
{
    m_vecQueue.append(new CLoadThread(path, load));
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* t : m_vecQueue)
        if (t && !t->isFinished())
            return false;
    return true;
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* t : m_vecQueue)
        if (t && !t->isRunning() && !t->isFinished())
            return true;
    return false;
}

void CImageLoader::UpdateProgressBar() const
{
    if (m_vecQueue.isEmpty())
        return;
    int done = 0;
    for (const CLoadThread* t : m_vecQueue)
        if (!t || t->isFinished())
            ++done;
    HDRProgressThread::AddMessage(1, float(done) / float(m_vecQueue.size()));
}

void CImageLoader::Load()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::AddMessage(1, trLoader("Ladevorgang"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    // The loader prescribes its own threads: one CLoadThread per file, not the core's passes.
    while (!AllFinished()) {
        int started = 0;
        for (CLoadThread* t : m_vecQueue) {
            if (!t || t->isRunning() || t->isFinished())
                continue;
            HDRProgressThread::AddMessage(1, (t->m_bLoad ? trLoader("Lade Bild") : trLoader("Prüfe Datei")) + ": "
                                                 + CExposure::ExtractFileName(t->m_strFileName),
                                          0);
            MP_TsanRelease(t);
            t->start(QThread::InheritPriority);
            if (m_iThreadLimit > 0 && ++started >= m_iThreadLimit)
                break;
        }
        for (CLoadThread* t : m_vecQueue) {
            if (t && t->isRunning()) {
                t->wait();
                MP_TsanAcquire(t);
                UpdateProgressBar();
            }
        }
    }

    for (const CLoadThread* t : m_vecQueue) {
        MP_TsanAcquire(t);
        m_vecBitmaps.append(t ? t->m_pBitmap : nullptr);
        m_vecPreviewLuminances.append(t ? t->m_fPreviewLuminance : -1.0f);
    }
    DestroyThreads();
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread*& t : m_vecQueue) {
        delete t;
        t = nullptr;
    }
    m_vecQueue = QVector<CLoadThread*>();
}
