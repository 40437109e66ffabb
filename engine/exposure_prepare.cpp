// Exposure conversion and preparation: a loaded bitmap becomes an RGB48 exposure,
// matched to its RAW preview, corrected by the RAW development options and scaled
// into its preview; re-exposure, synthetic exposures and reloading.
#include "engine/exposure.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imagefiles.h"
#include "engine/openclmanager.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

using Opt = HDRRAWDevelopmentOptions;

// The options in force: the application's, or the defaults before it made its own.
const HDRRAWDevelopmentOptions& options()
{
    static const HDRRAWDevelopmentOptions defaults;
    return g_pRAWDevelopment ? *g_pRAWDevelopment : defaults;
}

bool checked(Opt::Key key)
{
    return options().isChecked(key);
}

std::unique_ptr<MP_Params> clearedParams()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// The usual header: loop step 1, the luminance weights, scaling factor 1, the kernel exponent.
std::unique_ptr<MP_Params> headerParams()
{
    auto p = clearedParams();
    p->loopstep = 1;
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    return p;
}

// Spline group that lets an effect act at every luminance.
void allPassMask(MP_Params* p, int slot)
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p->p[slot][2 * i] = x[i];
        p->p[slot][2 * i + 1] = 1.0f;
    }
}

// Layer group: blend mode normal, full opacity.
void plainLayer(MP_Params* p, int slot)
{
    p->p[slot][0] = 0.0f;
    p->p[slot][1] = 100.0f;
}

// The exposure's texts (marked with QT_TRANSLATE_NOOP where they stand, so that lupdate
// files them under the same context).
QString trExposure(const char* text)
{
    return QCoreApplication::translate("IExposure", text);
}

// A panorama-mode switch that restores the previous mode when it goes.
class PanoramaOn
{
public:
    PanoramaOn() : m_iSaved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(1); }
    ~PanoramaOn() { MP_UI_SetPanoramaMode(m_iSaved); }

private:
    int m_iSaved;
};

// Reads a file as the loader does: JPEG upright by its EXIF orientation, RAW with the
// luminance of its embedded preview. The name goes to the library in the file
// system's own encoding.
FIBITMAP* loadFile(const QString& path, float* previewLuminance)
{
    *previewLuminance = -1.0f;
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT fif = ImageFileFormat(name);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
        return nullptr;
    if (fif == FIF_JPEG)
        return DecodeImageFileChecked(fif, name, JPEG_ACCURATE | JPEG_EXIFROTATE, nullptr);
    if (fif == FIF_RAW) {
        if (FIBITMAP* preview = FreeImage_Load(fif, name.constData(), RAW_PREVIEW)) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            if (unsigned short* rgb = static_cast<unsigned short*>(malloc(size_t(w) * h * 6))) {
                memset(rgb, 0, size_t(w) * h * 6);
                CExposure::own_FreeImage_ConvertToRGB16(preview, rgb, false);
                *previewLuminance = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
                free(rgb);
            }
            FreeImage_Unload(preview);
        }
        return FreeImage_Load(fif, name.constData(), RAW_DEFAULT);
    }
    return DecodeImageFileChecked(fif, name, 0, nullptr);
}

// --- Bitmap rows into RGB48 (single-threaded forms; rows are turned over) ----------

uint16_t* imageRow(unsigned short* dst, unsigned width, unsigned height, unsigned scanline)
{
    return dst + size_t(height - 1 - scanline) * width * 3;
}

void fromBitmap(FIBITMAP* bitmap, unsigned short* dst, unsigned width, unsigned height)
{
    const unsigned bpp = FreeImage_GetLine(bitmap) / width;
    for (unsigned i = 0; i < height; ++i) {
        const BYTE* in = FreeImage_GetScanLine(bitmap, int(i));
        uint16_t* out = imageRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += bpp, out += 3) {
            out[0] = uint16_t(in[FI_RGBA_RED] << 8);
            out[1] = uint16_t(in[FI_RGBA_GREEN] << 8);
            out[2] = uint16_t(in[FI_RGBA_BLUE] << 8);
        }
    }
}

// Grey pixels of any integer type, each spread to the three channels as `toChannel`
// maps it onto 0..65535.
template <typename T, typename Map>
void fromGrey(FIBITMAP* bitmap, unsigned short* dst, unsigned width, unsigned height, Map toChannel)
{
    for (unsigned i = 0; i < height; ++i) {
        const T* in = reinterpret_cast<const T*>(FreeImage_GetScanLine(bitmap, int(i)));
        uint16_t* out = imageRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, out += 3)
            out[0] = out[1] = out[2] = toChannel(in[x]);
    }
}

// The 32-bit range 0 .. 2^32 - 1 onto 0 .. 65535, rounded.
uint16_t from32BitRange(uint64_t v) { return uint16_t((v * 65535u + 2147483647u) / 4294967295u); }

// A copy of a double-precision grey bitmap in single precision (values beyond the
// float range become its largest value of that sign), for the float path. Null when
// the copy cannot be made.
FIBITMAP* doubleToFloat(FIBITMAP* bitmap, unsigned width, unsigned height)
{
    FIBITMAP* copy = FreeImage_AllocateT(FIT_FLOAT, int(width), int(height), 32);
    if (!copy)
        return nullptr;
    for (unsigned i = 0; i < height; ++i) {
        const double* in = reinterpret_cast<const double*>(FreeImage_GetScanLine(bitmap, int(i)));
        float* out = reinterpret_cast<float*>(FreeImage_GetScanLine(copy, int(i)));
        for (unsigned x = 0; x < width; ++x)
            out[x] = std::isnan(in[x]) ? 0.0f : float(std::clamp(in[x], -double(FLT_MAX), double(FLT_MAX)));
    }
    return copy;
}

void fromRGB16(FIBITMAP* bitmap, unsigned short* dst, unsigned width, unsigned height, unsigned channels)
{
    for (unsigned i = 0; i < height; ++i) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, int(i)));
        uint16_t* out = imageRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += channels, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

uint16_t floatToChannel(float v)
{
    if (v < 0.0f)
        return 0;
    if (v > 65535.0f)
        return 65535;
    return uint16_t(v);
}

// Float grey or RGBA: stretched between the smallest and largest value with the
// exponent 1 / (HDR gamma + add); negative and non-finite values are set to 0 in the
// bitmap itself first.
void fromFloatStretched(FIBITMAP* bitmap, unsigned short* dst, unsigned width, unsigned height, unsigned stride,
                        unsigned channels)
{
    float minimum = 1e8f, maximum = 0.0f;
    for (unsigned i = 0; i < height; ++i) {
        float* in = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(i)));
        for (unsigned x = 0; x < width; ++x, in += stride)
            for (unsigned c = 0; c < channels; ++c) {
                if (!(in[c] >= 0.0f) || !std::isfinite(in[c]))
                    in[c] = 0.0f;
                minimum = MP_min(minimum, in[c]);
                maximum = MP_max(maximum, in[c]);
            }
    }
    float range;
    if (!(maximum > minimum)) {
        range = (minimum + 0.001f) - minimum;
        maximum = minimum + 0.001f;
    } else {
        range = maximum - minimum;
    }
    const float add = range <= 1.0f ? 0.0f : MP_log(MP_log(range) + 1.0f);
    printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    const float exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    for (unsigned i = 0; i < height; ++i) {
        const float* in = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
        uint16_t* out = imageRow(dst, width, height, i);
        for (unsigned x = 0; x < width; ++x, in += stride, out += 3)
            for (unsigned c = 0; c < 3; ++c)
                out[c] = floatToChannel(MP_pow((in[channels == 1 ? 0 : c] - minimum) / range, exponent) * 65535.0f);
    }
}

void fromRGBF(FIBITMAP* bitmap, unsigned short* dst, unsigned width, unsigned height)
{
    const float exponent = 1.0f / MP_UI_GetHDRGammaValue();
    for (unsigned i = 0; i < height; ++i) {
        const float* in = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(i)));
        uint16_t* out = imageRow(dst, width, height, i);
        for (unsigned x = 0; x < width * 3; ++x) {
            const float v = std::isfinite(in[x]) ? in[x] : 0.0f;
            out[x] = floatToChannel(MP_pow(v, exponent) * 65535.0f);
        }
    }
}

} // namespace

// --- Conversion ------------------------------------------------------------------------

bool CExposure::CanConvertToRGB16(FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0)
        return false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_INT16:
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_FLOAT:
    case FIT_DOUBLE:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_RGBF:
    case FIT_RGBAF: return true;
    default: return false; // complex numbers have no picture to show
    }
}

bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* dst, bool multiThreaded)
{
    if (!dst || !CanConvertToRGB16(bitmap))
        return false;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    const int pitch = int(FreeImage_GetPitch(bitmap));
    bool isFloat = false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // 24- and 32-bit colour is read directly; everything else (grey, palette, CMYK,
        // and 16-bit colour, whose pixels are packed) through a 24-bit copy.
        if ((colour == FIC_RGB || colour == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)) {
            if (multiThreaded)
                MP_own_FreeImage_frombitmap(int(width), int(height), bitmap, pitch, dst);
            else
                fromBitmap(bitmap, dst, width, height);
        } else {
            FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
            if (!rgb)
                return false;
            if (multiThreaded)
                MP_own_FreeImage_frombitmap(int(width), int(height), rgb, int(FreeImage_GetPitch(rgb)), dst);
            else
                fromBitmap(rgb, dst, width, height);
            FreeImage_Unload(rgb);
        }
        break;
    }
    case FIT_UINT16: fromGrey<uint16_t>(bitmap, dst, width, height, [](uint16_t v) { return v; }); break;
    // Signed and 32-bit integers are scaled from their type's whole range.
    case FIT_INT16:
        fromGrey<int16_t>(bitmap, dst, width, height, [](int16_t v) { return uint16_t(int32_t(v) + 32768); });
        break;
    case FIT_UINT32:
        fromGrey<uint32_t>(bitmap, dst, width, height, [](uint32_t v) { return from32BitRange(v); });
        break;
    case FIT_INT32:
        fromGrey<int32_t>(bitmap, dst, width, height,
                          [](int32_t v) { return from32BitRange(uint64_t(int64_t(v) + 2147483648LL)); });
        break;
    // Double precision as linear values, as the float types.
    case FIT_DOUBLE: {
        FIBITMAP* single = doubleToFloat(bitmap, width, height);
        if (!single)
            return false;
        fromFloatStretched(single, dst, width, height, 1, 1);
        FreeImage_Unload(single);
        isFloat = true;
        break;
    }
    case FIT_RGB16:
        if (multiThreaded)
            MP_own_FreeImage_fromrgb16(int(width), int(height), bitmap, pitch, dst);
        else
            fromRGB16(bitmap, dst, width, height, 3);
        break;
    case FIT_RGBA16: fromRGB16(bitmap, dst, width, height, 4); break;
    case FIT_FLOAT:
        fromFloatStretched(bitmap, dst, width, height, 1, 1);
        isFloat = true;
        break;
    case FIT_RGBAF:
        fromFloatStretched(bitmap, dst, width, height, 4, 3);
        isFloat = true;
        break;
    case FIT_RGBF:
        printf("Image Type: FIT_RGBF - MT: %d\n", multiThreaded ? 1 : 0);
        if (multiThreaded)
            MP_own_FreeImage_fromrgbf(int(width), int(height), bitmap, pitch, dst);
        else
            fromRGBF(bitmap, dst, width, height);
        isFloat = true;
        break;
    default: return false;
    }

    // Process-wide settings belong to the thread that drives the core, which is the
    // one that converts on the task pool; the loader's threads leave them alone.
    if (!multiThreaded)
        return true;
    MP_UI_SetLoadedIsHDRMode(isFloat ? 1 : 0);
    if (LuminanceAuto())
        MP_UI_SetLuminanceRGBFromBuffer(dst, int(width), int(height), 1);
    else
        LuminanceFromSliders();
    return true;
}

int CExposure::RunKernel(const char* name, int width, int height, unsigned short* src, unsigned short* dst,
                         MP_Params* params)
{
    return OpenCLManager::getInstance()->executeKernel(name, unsigned(width), unsigned(height),
                                                       reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6,
                                                       6, params, -1, 0.0f, 0.0f, true, true);
}

// --- Loading and preparing -------------------------------------------------------------

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        const QString text = trExposure(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden."));
        HDRProgressThread::AddMessage(1, ExtractFileName(path) + ": " + text, 2);
        return false;
    }
    // A picture of a pixel type that has no RGB48 form would merge as black.
    if (!CanConvertToRGB16(bitmap)) {
        HDRProgressThread::AddMessage(1, ExtractFileName(path) + ": " + trExposure(QT_TRANSLATE_NOOP("IExposure", "Dateiformat wird nicht unterstützt")), 2);
        return false;
    }
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewSize());
    m_iWidthPrev = int(w);
    m_iHeightPrev = int(h);
    return true;
}

bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    // The conversion makes (or clears) the buffer set itself, once.
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    return true;
}

void CExposure::ScaleToPreview()
{
    // On the core's tasks, as the conversion before it; the single-threaded form (same
    // result) only when the tasks could not get their tables.
    if (MP_MT_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, 0, 0, 0, 0, float(m_iWidthPrev), float(m_iHeightPrev),
                                 float(m_iWidthPrev), float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                                 float(m_iHeight)) != 0)
        MP_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, 0, 0, 0, 0, float(m_iWidthPrev), float(m_iHeightPrev),
                                 float(m_iWidthPrev), float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                                 float(m_iHeight));
}

float CExposure::MirrorWhiteBalanceTemperature(float kelvin)
{
    // Automatic white balance (a negative temperature) is handed on as it is: the
    // white values then come from the picture.
    if (kelvin < 0.0f)
        return kelvin;
    const float t = (kelvin - 1000.0f) / 15500.0f;
    const float c = 0.35385185f;
    float u;
    if (t < c)
        u = c + (c - t) / c * 0.64614815f;
    else
        u = c - (t - c) / 0.64614815f * c;
    return u * 15500.0f + 1000.0f;
}

bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    // A loaded picture is prepared whole: its import kernels and measurements run even
    // while a cancel request of another run stands.
    MP_MustFinish finish;
    // A complete buffer set of the current size (as Prepare has just made) is cleared
    // as a new one would be instead of being freed and allocated again: a new set costs
    // the first touch of every page, half a gigabyte for a 24-megapixel picture.
    const bool complete = m_pBuffer && m_pBufferPrev && m_pAWeightMap && m_pMWeightMap && m_pAWeightMapPrev &&
                          m_pMWeightMapPrev;
    if (complete) {
        ClearBuffer();
    } else {
        FreeImageBuffers();
        if (!CreateBuffer()) {
            if (bitmap)
                FreeImage_Unload(bitmap);
            bitmap = nullptr;
            return false;
        }
    }

    MP_UI_SetTime();
    const bool converted = own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", MP_UI_GetTimeDifference());
    if (bitmap)
        FreeImage_Unload(bitmap);
    bitmap = nullptr;
    // An unwritten buffer is never handed on as a picture.
    if (!converted) {
        FreeImageBuffers();
        return false;
    }

    ReExposeRAWPrv(previewLuminance);

    const HDRRAWDevelopmentOptions& o = options();
    const bool denoise = o.isChecked(Opt::m_pDenoiseGroupBox);
    const int quality = o.GetDenoiseQualityByCheckdState();
    const float slider = o.GetValueF(Opt::m_pDenoiseSlider);

    // HD noise reduction, strength from the noise estimate and the slider.
    if (denoise && (quality == 1 || quality == 2)) {
        auto p = headerParams();
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(m_iWidth, m_iHeight, m_pBuffer, 2);
        const float s = MP_pow(sigma, 0.75f);
        float strength;
        if (o.isChecked(Opt::m_pDenoiseDarkCheckBox)) {
            const float L = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
            strength = MP_pow(slider, 0.12f - 0.04f * (1.0f - L));
        } else {
            strength = MP_pow(slider, 0.1f);
        }
        p->p[0][0] = MP_clamp(strength * s, 0.0f, 1.0f);
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "DeNoiseLumHD -> sigma: " << sigma << " -> " << p->p[0][0] << std::endl;
        p->p[1][0] = quality == 1 ? 0.112f : 0.445f;
        allPassMask(p.get(), 2);
        plainLayer(p.get(), 3);
        RunKernel("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    }

    if (MP_UI_GetRawDevOnLoadMode() && o.isChecked(Opt::m_pOptimizeGroupBox) &&
        o.isChecked(Opt::m_pOptimizeLightsCheckBox))
        PrepareOptimizeLights();

    // The main block: the corrections of one combined pass.
    auto p = headerParams();
    int k = 0;
    auto message = [this](const char* text) {
        HDRProgressThread::AddMessage(2, m_strFileName + ": " + trExposure(text), 0);
    };

    if (denoise && o.isChecked(Opt::m_pDenoiseHotPixelCheckBox)) {
        PanoramaOn panorama;
        message(QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"));
        p->p[0][0] = 1.0f;
        allPassMask(p.get(), 1);
        plainLayer(p.get(), 2);
        RunKernel("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    }

    p->p[1][0] = 0.0f;
    if (o.isChecked(Opt::m_pOptimizeGroupBox) && o.isChecked(Opt::m_pOptimizeDarkGreyCheckBox)) {
        message(QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"));
        p->p[1][0] = 1.0f;
        k = 1;
    }

    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    if (o.isChecked(Opt::m_pWhiteBalanceGroupBox)) {
        message(QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"));
        const double start = MP_UI_GetActualTime();
        const float temperature = MirrorWhiteBalanceTemperature(o.m_fWhiteBalanceTemperature);
        MP_UI_GetWhiteValue(m_pBuffer, &p->p[2][0], &p->p[2][1], &p->p[2][2], temperature, float(m_iWidth),
                            float(m_iHeight));
        k += 2;
        printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_CalcTimeDifference(start), double(p->p[2][0]),
               double(p->p[2][1]), double(p->p[2][2]));
    }

    p->p[0][0] = -1.0f;
    if (denoise && quality == 0) {
        message(QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        k += 4;
        p->p[0][0] = MP_pow(slider, 0.5f);
        if (o.isChecked(Opt::m_pDenoiseDarkCheckBox)) {
            const double start = MP_UI_GetActualTime();
            const float L = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
            const float v = p->p[0][0];
            p->p[0][0] = v + (1.0f - L) * (1.0f - v);
            printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_UI_CalcTimeDifference(start),
                   double(L), double(p->p[0][0]));
        }
    }

    memcpy(p->p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    memcpy(p->p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    if (o.isChecked(Opt::m_pColorspaceGroupBox)) {
        // The options keep the index within the table.
        const int i = MP_iclamp(o.currentIndex(Opt::m_pColorspaceComboBox), 0, MP_COLORSPACES - 1);
        memcpy(p->p[3], ColorSpacesRGBXYZ[i], 9 * sizeof(float));
        if (i != 0)
            k += 8;
    }

    if (k == 8) {
        RunKernel("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    } else if (k > 0) {
        PanoramaOn panorama;
        RunKernel("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    }

    if (o.isChecked(Opt::m_pAlignmentGroupBox) &&
        (o.isChecked(Opt::m_pAlignmentDisplacementCheckBox) || o.isChecked(Opt::m_pAlignmentDetailCheckBox) ||
         o.isChecked(Opt::m_pAlignmentMicroDetailsCheckBox)))
        return true;

    MP_UI_SetTime();
    ScaleToPreview();
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", MP_UI_GetTimeDifference(), m_iWidth,
               m_iHeight, m_iWidthPrev, m_iHeightPrev);
    return true;
}

// --- Changes of the image --------------------------------------------------------------

float CExposure::RAWMatchValue(float current, float target)
{
    const float d = target - current;
    return MP_clamp(0.5f + MP_sign(d) * 0.5f * MP_pow(MP_fabs(d), 0.175f), 0.01f, 1.0f);
}

void CExposure::ReExposeRAWPrv(float target)
{
    if (!(target >= 0.0f))
        return;
    const int savedForce = MP_UI_GetCalcForceMode();
    const int savedOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);

    m_fExposureValue = 0.5f;
    const float L = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    const float value = RAWMatchValue(L, target);
    ReExpose(value);
    m_fExposureValue = 0.5f;
    printf("Raw:%f, Preview:%f - Slider:%f -> New:%f\n", double(L), double(target), double(value),
           double(m_fAvgLuminance));

    if (checked(Opt::m_pRAWOptimizeCheckBox)) {
        auto p = clearedParams();
        p->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->kernel_exponent = MP_UI_GetKernelExponent();
        p->previewscalingfactor =
            MP_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev);
        p->p[0][0] = 0.0f;
        plainLayer(p.get(), 1);
        RunKernel("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    }

    MP_UI_SetCalcForceMode(savedForce);
    MP_UI_SetShowExecuteKernelOutput(savedOutput);
}

void CExposure::ReExpose(float value)
{
    auto p = clearedParams();
    p->p[0][0] = m_fExposureValue;
    p->p[1][0] = value;
    RunKernel("MP_calcPixelReExposePicture", m_iWidthPrev, m_iHeightPrev, m_pBufferPrev, m_pBufferPrev, p.get());
    RunKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
}

void CExposure::PrepareOptimizeLights()
{
    auto p = clearedParams();
    p->loopstep = MP_UI_GetLoopstep();
    const float w = float(m_iWidth), h = float(m_iHeight);

    MP_UI_GetMinMaxLuminance(m_pBuffer, &p->lummin, &p->lummax, w, h);
    RunKernel("MP_calcPixelbwpoint", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());

    for (int pass = 0; pass < 2; ++pass) {
        const float L = MP_UI_GetAverageLuminanceFull(m_pBuffer, w, h);
        memset(p->p[5], 0, sizeof(p->p[5]));
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.0f;
        p->p[2][0] = 0.5f - 0.5f * L;
        p->p[3][0] = 0.5f;
        plainLayer(p.get(), 4);
        RunKernel("MP_calcPixelLightShadow", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
    }

    MP_UI_GetMinMaxLuminance(m_pBuffer, &p->lummin, &p->lummax, w, h);
    RunKernel("MP_calcPixelbwpoint", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, p.get());
}

bool CExposure::Synthetic(const CExposure* master, float value)
{
    if (!master) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pBuffer) {
        m_iWidth = master->m_iWidth;
        m_iHeight = master->m_iHeight;
        m_iWidthPrev = master->m_iWidthPrev;
        m_iHeightPrev = master->m_iHeightPrev;
        if (!CreateBuffer())
            return false;
    }
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bSyntheticFromPreview = PreviewSwitch();

    auto p = clearedParams();
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = 0.5f;
    p->p[1][0] = m_fExposureValue;
    const bool preview = m_bSyntheticFromPreview;
    const int w = preview ? m_iWidthPrev : m_iWidth;
    const int h = preview ? m_iHeightPrev : m_iHeight;
    RunKernel("MP_calcPixelReExposePicture", w, h, preview ? master->m_pBufferPrev : master->m_pBuffer,
              preview ? m_pBufferPrev : m_pBuffer, p.get());
    m_fAvgLuminance = MP_UI_GetAverageLuminance(preview ? m_pBufferPrev : m_pBuffer, float(w), float(h));
    return true;
}

FIBITMAP* CExposure::ReloadBitmap(const QString& path, float* previewLuminance)
{
    // An exposure of a series loads as the series adds images (scaled as the RAW
    // development options say); without a series the file is read as it is.
    if (g_pExposureSeries)
        return CExposureSeries::ReloadBitmap(path, previewLuminance);
    return loadFile(path, previewLuminance);
}

bool CExposure::Reload()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

    float previewLuminance = -1.0f;
    FIBITMAP* bitmap = ReloadBitmap(m_strFilePath, &previewLuminance);
    m_bExifLoaded = false;
    if (!bitmap) {
        const QString text =
            trExposure(QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"));
        HDRProgressThread::AddMessage(1, m_strFileName + ": " + text, 2);
        return false;
    }
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        const QString text =
            trExposure(QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"));
        HDRProgressThread::AddMessage(1, m_strFileName + ": " + text, 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    const double start = MP_UI_GetActualTime();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
    printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_CalcTimeDifference(start));
    m_fExposureValue = 0.5f;
    return true;
}

// --- The batch window's exposure --------------------------------------------------------

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap)
        return false;
    SetFilePath(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(m_iWidth), float(m_iHeight), 0.1f);
    m_iWidthPrev = int(w);
    m_iHeightPrev = int(h);
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    if (!ConvertToExposure(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev));
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    FreeImageBuffers();
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 500 ||
        FreeImage_GetHeight(bitmap) < 500 || !CreateBuffer())
        return false;
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true)) {
        FreeImageBuffers();
        return false;
    }
    // The brightness match measures the full-size image, so it runs before that image
    // is given up for the preview.
    ReExposeRAWPrv(previewLuminance);
    if (PreviewSwitch()) {
        ScaleToPreview();
        free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}
