#pragma once
// Reads image files through the image library on worker threads: one CLoadThread per
// file, at most the ideal thread count at a time, in batches that finish entirely
// before the next starts; the results come back in queue order.

#include <FreeImage.h>

#include <QString>
#include <QThread>
#include <QVector>

// Turns a bitmap upright by its EXIF main "Orientation" tag while the orientation option
// of the RAW development options is on. Returns the bitmap to use in its place: the
// turned one (the one passed in is then unloaded) or the one passed in. Safe on load
// threads; takes no lock.
FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);

// Loads an image file, rescales it to width x height and converts it into the caller's
// buffer, under a progress channel of category 1: grey gets (red + green + blue) / 3 of
// each pixel, rgb48 the RGB48 pixels (and the file's own size through the pointers
// that are given). 0 when loaded; -1 when the file could not be loaded, rescaled or
// converted (or the grey loader's scratch picture could not be allocated); -2 for a
// null output; -7 for a width or height below 1; -8 for an empty name. On any
// failure the output is untouched.
int LoadImageToGrey16Buffer(const QString& file, int width, int height, unsigned short* grey);
int LoadImageToRGB48Buffer(const QString& file, int width, int height, unsigned short* rgb48, int* fileWidth,
                           int* fileHeight);

class CLoadThread : public QThread
{
public:
    CLoadThread(const QString& path, bool load);
    ~CLoadThread() override;

    // The marker a check-mode thread leaves for a readable file: never a bitmap.
    static FIBITMAP* const CheckedMarker;

    // The routine that turns each loaded bitmap upright. The application points it at
    // its main window's routine; by default the option-driven routine above.
    static FIBITMAP* (*s_pRotateByExif)(FIBITMAP* bitmap);

    QString m_strFileName;
    bool m_bLoad;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fPreviewLuminance = -1.0f;

protected:
    void run() override;

private:
    void runLoad();
};

class CImageLoader
{
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void Enqueue(const QString& path, bool load);
    void Load();
    bool AllFinished() const;
    bool HasNext() const;
    void UpdateProgressBar() const;
    void DestroyThreads();

    // Threads running at once; 0 or less: no limit.
    int m_iThreadLimit;
    QVector<CLoadThread*> m_vecQueue;
    // Results in queue order; the caller owns the bitmaps.
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecPreviewLuminances;
};
