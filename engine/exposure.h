#pragma once
// One image of the program: IExposure holds it at full size and preview size as
// RGB48 buffers; CExposure is one exposure of a series (file identity, weight maps,
// flags, metadata, conversion from a loaded bitmap and its preparation, turns and
// crop); CExposureBatch is the batch window's lighter exposure.

#include <FreeImage.h>

#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>

struct MP_Params;
class CExposure;
class IExposureListener;
class QImage;

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    virtual bool CreateBuffer();
    virtual void ClearBuffer();

    static void SendOutOfMemMessage();

    // Fits the box w x h to an image of W x H (never enlarging); false only when the
    // box had no positive side (the image's own size was asked for).
    static bool GetScaledSize(int& w, int& h, unsigned W, unsigned H);
    bool GetScaledSize(int& w, int& h) const;

    static QPixmap CreatePixmap(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th);
    QPixmap CreatePixmap(int tw, int th);
    static QPixmap CreatePixmapWeighted(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th,
                                        float weight, CExposure* e1, CExposure* e2, CExposure* e3);
    QPixmap CreatePixmapWeighted(int tw, int th, float weight, CExposure* e1, CExposure* e2, CExposure* e3);
    static QPixmap CreateHistogram(unsigned short* buf, unsigned w, unsigned h, unsigned tw, unsigned th, bool f1,
                                   bool f2, bool f3, bool f4, bool f5);
    QPixmap CreateHistogram(int tw, int th, bool f1, bool f2, bool f3, bool f4, bool f5);

    // The current buffer and size by the preview switch.
    unsigned short* GetActualBuffer() const;
    int GetActualWidth() const;
    int GetActualHeight() const;

    // Makes the shared ARGB scratch hold at least `pixels` pixels; false when it cannot.
    static bool EnsureRGBA(uint64_t pixels);
    static QPixmap MakePixmap(unsigned tw, unsigned th);

    // The application's listener (null: the engine's own defaults, see
    // IExposureListener). The listener outlives every exposure that may call it.
    static void SetListener(IExposureListener* listener);
    static IExposureListener* Listener();
    static bool PreviewSwitch();
    // The engine keeps the switch itself and hands it on to the listener; PreviewSwitch
    // reports the engine's value while no listener is installed.
    static void SetPreviewSwitch(bool on);
    static bool DisplayGammaView();
    // The preferences' luminance choice (automatic without a listener), and the core's
    // luminance weights from the preferences' sliders (nothing without a listener).
    static bool LuminanceAuto();
    static void LuminanceFromSliders();

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short* m_pBuffer = nullptr;
    int m_iWidthPrev = -1;
    int m_iHeightPrev = -1;
    unsigned short* m_pBufferPrev = nullptr;

    static unsigned int m_uiInstances;
    static unsigned char* sm_pbRGBA;
    static uint64_t sm_uiRGBAPixels; // pixels the scratch holds
    static unsigned char sm_pbBackgroundColor[3];
};

class CExposure : public IExposure
{
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance);

    // --- File identity
    static QString ExtractFileName(const QString& path);
    void SetFilePath(const QString& path);

    // --- Conversion and changes of the image
    // Writes the bitmap as RGB48 into dst (width x height x 6 bytes). Multi-threaded it
    // runs on the core's task pool and, as only the thread driving the core may,
    // also sets the core's loaded-HDR flag and luminance weights from this image;
    // single-threaded (the loader's threads) it changes no process-wide setting.
    // Grey integers of every width are scaled from their type's range, double
    // precision is read as linear values like the float types. False, with dst
    // untouched, for a bitmap CanConvertToRGB16 refuses.
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* dst, bool multiThreaded);
    // True for a bitmap with pixels of a type that has an RGB48 form (every type of
    // the image library but complex numbers).
    static bool CanConvertToRGB16(FIBITMAP* bitmap);
    void ReExpose(float value);
    void ReExposeRAWPrv(float targetLuminance);
    void PrepareOptimizeLights();
    bool Synthetic(const CExposure* master, float value);
    bool Reload();
    void RecalcPreview();

    // The temperature the white balance hands on for the dialog's choice: the scale
    // mirrored so that 1000 K and 16500 K trade places; automatic (negative) stays.
    static float MirrorWhiteBalanceTemperature(float kelvin);
    // The value that matches an image of average luminance `current` to `target`.
    static float RAWMatchValue(float current, float target);

    // --- Metadata
    const QMap<int, QString>& GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model);
    void SetDateTime(FIBITMAP* bitmap);
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;
    // Signed decimal degrees (south and west negative) from the parsed GPS texts; false
    // when either is missing. The map link is built from these numbers only.
    bool GetGPSPosition(double* latitude, double* longitude) const;
    // Seconds since 1980-01-01 00:00:00 of an EXIF date text, -1 outside 1980..2054 or
    // for an impossible month.
    static qint64 ExifDateToSeconds(const QString& text);
    // Rewrites an EXIF exposure-time text to the nearest standard shutter time and
    // gives the time in seconds.
    static QString SnapExposureTime(const QString& text, float* seconds);
    static QString DecimalDegrees(const QString& text);

    void SetISOSpeedRatings(int v) { m_iISOSpeedRatings = v; }
    void SetSourceDPIValue(int v) { m_iSourceDPI = v; }
    void SetDestDPIValue(int v) { m_iDestDPI = v; }
    void SetExposureTime(float v) { m_fExposureTime = v; }
    void SetCameraMaker(const QString& v) { m_strCameraMaker = v; }
    void SetCameraModel(const QString& v) { m_strCameraModel = v; }
    void SetDateTimeString(const QString& v) { m_strDateTime = v; }
    void SetDateTimeOriginalString(const QString& v) { m_strDateTimeOriginal = v; }
    void SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                    const QString& longitude);

    // --- Geometry
    // The turns answer false when their working memory could not be had; the
    // exposure is then unchanged (buffers and size).
    bool Flip();
    bool Mirror();
    bool RotateRight();
    bool RotateLeft();
    void Resize(int x0, int y0, int x1, int y1, bool crop);

    // The exposure's weight maps as a picture.
    QPixmap CreatePixmapFromWeightmap(int tw, int th);

    // --- Weight maps by the preview switch
    unsigned short* GetActualAWeightMap() const { return PreviewSwitch() ? m_pAWeightMapPrev : m_pAWeightMap; }
    short* GetActualMWeightMap() const { return PreviewSwitch() ? m_pMWeightMapPrev : m_pMWeightMap; }

    QString m_strFilePath;
    QString m_strFileName;
    QMap<int, QString> m_mapExifTitle;
    QMap<int, QString> m_mapExifText;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    qint64 m_iDateTime = -1;
    int m_iISOSpeedRatings = -1;
    int m_iSourceDPI = 300;
    int m_iDestDPI = 300;
    QString m_strCameraMaker;
    QString m_strCameraModel;
    float m_fExposureTime = 0.0f;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    unsigned short* m_pAWeightMap = nullptr;
    short* m_pMWeightMap = nullptr;
    unsigned short* m_pAWeightMapPrev = nullptr;
    short* m_pMWeightMapPrev = nullptr;
    bool m_bMWeightMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticFromPreview = false;

protected:
    // Frees the RGB48 buffers and the automatic weight maps (the painted maps stay).
    void FreeImageBuffers();
    // Applies one of the four turns to image and manual weight map at both sizes.
    bool Turn(int operation);
    // Scales the full-size image into the preview buffer.
    void ScaleToPreview();
    // Runs a named kernel on RGB48 buffers through the kernel entry (6 bytes per pixel,
    // no progress category). Virtual so that a test can watch the runs.
    virtual int RunKernel(const char* name, int width, int height, unsigned short* src, unsigned short* dst,
                          MP_Params* params);
    // Loads the file of the exposure again, scaled as the series adds images; the
    // preview luminance is -1 without an embedded preview. Null when unreadable.
    // Virtual so that a test can hand in a bitmap of its own.
    virtual FIBITMAP* ReloadBitmap(const QString& path, float* previewLuminance);
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch();
    ~CExposureBatch() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) override;
};
