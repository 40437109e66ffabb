// Exposure conversion and preparation: every bitmap type into RGB48, image files
// made here with FreeImage, the corrections the RAW development options ask for,
// the RAW brightness match, synthetic exposures, reloading and the batch exposure.

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/hdrprogresswindow.h"
#include "engine/openclmanager.h"
#include "engine/rawdevelopmentoptions.h"

#include "listener_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

// --- Bitmaps made in the test; (x, y) counts from the top-left of the picture ------

template <typename T>
T* pixelAt(FIBITMAP* b, int x, int y, int channels)
{
    // FreeImage keeps the bottom row in scanline 0, so a row counted from the top is scanline h -
    // 1 - y; in a 3 x 2 bitmap, y = 0 reads scanline 1. The channel count sets how many values
    // make up one pixel in the row.
    const int h = int(FreeImage_GetHeight(b));
    return reinterpret_cast<T*>(FreeImage_GetScanLine(b, h - 1 - y)) + size_t(x) * channels;
}

// Builds a 24- or 32-bit bitmap by asking f for each pixel's red, green and blue, with (x, y)
// counted from the top-left. The FI_RGBA_* offsets put each byte where the platform's byte order
// wants it.
FIBITMAP* rgb24(int w, int h, const std::function<void(int, int, BYTE*)>& f, int bpp = 24)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, bpp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE rgb[3];
            f(x, y, rgb);
            BYTE* p = pixelAt<BYTE>(b, x, y, bpp / 8);
            p[FI_RGBA_RED] = rgb[0];
            p[FI_RGBA_GREEN] = rgb[1];
            p[FI_RGBA_BLUE] = rgb[2];
            // Alpha gets a fixed non-zero value, so the 32-bit case can show that only the three
            // colour channels reach the RGB48 output.
            if (bpp == 32)
                p[FI_RGBA_ALPHA] = 7;
        }
    return b;
}

// f is called once per channel. Float types store its value as is; the 16-bit types truncate it to
// uint16_t. Any type not listed in the bpp chain gets 128 bits, which fits FIT_RGBAF. The channel
// count must match the type's layout, because pixelAt steps by it.
FIBITMAP* typed(FREE_IMAGE_TYPE type, int w, int h, int channels, const std::function<float(int, int, int)>& f)
{
    const int bpp = type == FIT_UINT16 ? 16 : type == FIT_RGB16 ? 48 : type == FIT_RGBA16 ? 64
                  : type == FIT_FLOAT  ? 32 : type == FIT_RGBF  ? 96 : 128;
    FIBITMAP* b = FreeImage_AllocateT(type, w, h, bpp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const float v = f(x, y, c);
                if (type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF)
                    pixelAt<float>(b, x, y, channels)[c] = v;
                else
                    pixelAt<uint16_t>(b, x, y, channels)[c] = uint16_t(v);
            }
    return b;
}

// The output starts zero-filled, so a type the conversion does not handle comes back all zeros, as
// the unsupported case expects. It is laid out row-major from the top row, three values per pixel.
// The multi-threaded flag also controls whether the process-wide HDR mode and luminance weights
// are set (see LoadThreadsLeaveProcessSettingsAlone).
std::vector<unsigned short> convert(FIBITMAP* b, bool multiThreaded)
{
    std::vector<unsigned short> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3, 0);
    CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), multiThreaded);
    return out;
}

// --- Kernel runs seen by the exposure -------------------------------------------------

struct KernelRun
{
    // Each field is copied at the moment the kernel is called. The three global modes show what
    // the exposure had switched on for that one run, and p keeps a copy of all six parameter rows.
    std::string name;
    int width, height;
    unsigned short* src;
    unsigned short* dst;
    int panorama, force, output;
    int loopstep;
    float psf, lummin, lummax;
    float p[6][12];
};
// Collects kernel runs in call order across every recording exposure. SetUp clears it, and the
// tests clear it again before each step they check.
std::vector<KernelRun> g_runs;

// A bitmap the exposures are given when they reload their file (null: none).
bool g_fakeReload = false;
// May stay null, which stands for a file that can no longer be read.
FIBITMAP* g_reload = nullptr;

// An exposure (or batch exposure) whose kernel runs are recorded before they run, and
// which reloads the test's bitmap while g_fakeReload is set.
template <class Base>
class Recording : public Base
{
protected:
    // The run is recorded before the base class executes it, so a run shows up in g_runs even if
    // the kernel itself fails.
    int RunKernel(const char* name, int w, int h, unsigned short* src, unsigned short* dst, MP_Params* p) override
    {
        KernelRun r{name, w, h, src, dst, MP_UI_GetPanoramaMode(), MP_UI_GetCalcForceMode(),
                    MP_UI_GetShowExecuteKernelOutput(), p->loopstep, p->previewscalingfactor, p->lummin, p->lummax, {}};
        for (int s = 0; s < 6; ++s)
            memcpy(r.p[s], p->p[s], sizeof(r.p[s]));
        g_runs.push_back(r);
        return Base::RunKernel(name, w, h, src, dst, p);
    }
    // While faking, it reports a preview luminance of -1, the same value prepare passes by
    // default, and hands back g_reload unchanged; null stands for a missing file.
    FIBITMAP* ReloadBitmap(const QString& path, float* previewLuminance) override
    {
        if (!g_fakeReload)
            return Base::ReloadBitmap(path, previewLuminance);
        *previewLuminance = -1.0f;
        return g_reload;
    }
};
using RecordingExposure = Recording<CExposure>;
using RecordingBatch = Recording<CExposureBatch>;

// The kernel names in the order they ran, so a whole sequence can be compared with one EXPECT_EQ.
std::vector<std::string> names()
{
    std::vector<std::string> n;
    for (const KernelRun& r : g_runs)
        n.push_back(r.name);
    return n;
}


// The MP_UI settings and g_pRAWDevelopment are process-wide. Every test therefore starts from the
// same state, set in SetUp, and leaves the global options pointer cleared.
class ExposurePreparation : public ::testing::Test
{
protected:
    O options;
    QTemporaryDir dir;

    void SetUp() override
    {
        // Each case then switches on only the steps it needs.
        options.disableAllGroupboxStates(); // every switchable step off
        g_pRAWDevelopment = &options;
        g_runs.clear();
        g_fakeReload = false;
        preferences = std::make_unique<TestExposureListener>();
        // The slider callback sets weights of 0.25, 0.5 and 0.25.
        // LoadThreadsLeaveProcessSettingsAlone reads back the 0.5 to tell a slider-driven setting
        // from one taken from the picture.
        preferences->onSliders = [] { MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f); };
        MP_UI_SetPreviewSize(1.0f);
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetCalcForceMode(0);
        // On-load development must be on for the lights optimisation to run;
        // OptionsChooseTheKernelsThatRun switches it off to show that nothing runs then.
        MP_UI_SetRawDevOnLoadMode(1);
        MP_UI_SetHDRGammaValue(2.2f);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        // Cleared before the fixture's options member is destroyed, so the global never points at
        // a dead object between tests.
        g_pRAWDevelopment = nullptr;
        preferences.reset();
    }
    // The preferences the exposures ask: preview switch on, luminance from the picture.
    std::unique_ptr<TestExposureListener> preferences;

    // Load and prepare a bitmap as the series does.
    static std::unique_ptr<CExposure> prepare(FIBITMAP* b, float previewLuminance = -1.0f,
                                              const QString& path = "/tmp/x/test.tif")
    {
        // EXPECT is used rather than ASSERT because gtest's fatal assertions only compile in
        // functions that return void. A failed load still returns the exposure, and the test goes
        // on with it.
        std::unique_ptr<CExposure> e = std::make_unique<RecordingExposure>();
        EXPECT_TRUE(e->Load(path, b));
        EXPECT_TRUE(e->Prepare(b, previewLuminance));
        return e;
    }

    // A 64 x 48 picture with some structure and noise.
    static FIBITMAP* picture(int w = 64, int h = 48)
    {
        return typed(FIT_RGB16, w, h, 3, [](int x, int y, int c) {
            // Deterministic pseudo-noise kept within 5000..54999, since the modulo gives 0..49999.
            // No channel ever reaches 0 or 65535, so corrections have room to move values either
            // way.
            return float((unsigned(x) * 997u + unsigned(y) * 631u + unsigned(c) * 17u + (unsigned(x * y) * 7919u) % 3001u) % 50000u + 5000u);
        });
    }
};

// --- Conversion -------------------------------------------------------------------------

TEST_F(ExposurePreparation, EveryBitmapTypeBecomesUprightRGB48)
{
    // topLeft is output pixel 0 and bottomRight is output pixel 5. In a 3 x 2 picture that is (2,
    // 1), so comparing both shows the rows came out upright.
    struct Case {
        const char* what;
        std::function<FIBITMAP*()> make;
        unsigned short topLeft[3];
        unsigned short bottomRight[3];
    };
    const Case cases[] = {
        {"24-bit", [] { return rgb24(3, 2, [](int x, int y, BYTE* p) { p[0] = x == 0 && y == 0 ? 255 : 1;
                                                                          // Eight-bit values move into the high byte: 255
                                                                          // becomes 65280, 128 becomes 32768, and 1 and 2
                                                                          // become 256 and 512.
                                                                          p[1] = x == 0 && y == 0 ? 128 : 2; p[2] = 0; }); },
         {65280, 32768, 0}, {256, 512, 0}},
        {"32-bit", [] { return rgb24(3, 2, [](int x, int y, BYTE* p) { p[0] = 255; p[1] = 128; p[2] = y == 1 ? 9 : 0; }, 32); },
         {65280, 32768, 0}, {65280, 32768, 2304}},
        {"8-bit grey", [] { FIBITMAP* b = FreeImage_Allocate(3, 2, 8);
                            // A grey ramp palette makes index i mean grey i. The value 200 turns
                            // into 51200 on all three channels, and 3 turns into 768.
                            for (int i = 0; i < 256; ++i) FreeImage_GetPalette(b)[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
                            *pixelAt<BYTE>(b, 0, 0, 1) = 200; *pixelAt<BYTE>(b, 2, 1, 1) = 3; return b; },
         {51200, 51200, 51200}, {768, 768, 768}},
        {"16-bit grey", [] { return typed(FIT_UINT16, 3, 2, 1, [](int x, int y, int) { return float(x + 10 * y + 1000); }); },
         {1000, 1000, 1000}, {1012, 1012, 1012}},
        {"16-bit RGB", [] { return typed(FIT_RGB16, 3, 2, 3, [](int x, int y, int c) { return float(x + 10 * y + 100 * c); }); },
         {0, 100, 200}, {12, 112, 212}},
        {"16-bit RGBA", [] { return typed(FIT_RGBA16, 3, 2, 4, [](int x, int y, int c) { return float(x + 10 * y + 100 * c); }); },
         {0, 100, 200}, {12, 112, 212}},
        {"unsupported", [] { return FreeImage_AllocateT(FIT_DOUBLE, 3, 2, 64); }, {0, 0, 0}, {0, 0, 0}},
    };
    // Each case runs single- and multi-threaded and must give the same two pixels both times.
    for (const Case& c : cases) {
        for (bool mt : {false, true}) {
            FIBITMAP* b = c.make();
            const auto out = convert(b, mt);
            // The bitmap can be freed before the checks because out holds the converted values.
            FreeImage_Unload(b);
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(out[ch], c.topLeft[ch]) << c.what << " mt " << mt;
                // Index 5 * 3 is pixel (2, 1). Single-channel inputs show up repeated on all three
                // channels; RGBA16 input shows up with its alpha dropped.
                EXPECT_EQ(out[5 * 3 + ch], c.bottomRight[ch]) << c.what << " mt " << mt;
            }
        }
    }
}

TEST_F(ExposurePreparation, PackedSixteenBitColourGoesThroughTwentyFourBits)
{
    // A 5-6-5 packed bitmap uses FreeImage's standard masks.
    FIBITMAP* b = FreeImage_Allocate(4, 2, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            *pixelAt<uint16_t>(b, x, y, 1) = uint16_t((31 << 11) | ((x * 15) << 5) | (y * 31));
    // FreeImage's own conversion to 24 bits is the reference; the packed input must give exactly
    // what that 24-bit bitmap gives, in both thread modes.
    FIBITMAP* reference = FreeImage_ConvertTo24Bits(b);
    const auto expected = convert(reference, false);
    EXPECT_EQ(convert(b, false), expected);
    EXPECT_EQ(convert(b, true), expected);
    // Red 31 widens to 255 in 24 bits, which moves to 65280.
    EXPECT_EQ(expected[0], 65280); // full red
    FreeImage_Unload(reference);
    FreeImage_Unload(b);
}

TEST_F(ExposurePreparation, FloatGreyIsStretchedBetweenItsExtremes)
{
    struct Case { float low, high; float add; };
    const Case cases[] = {{0.1f, 0.3f, 0.0f}, {0.0f, 100.0f, logf(logf(100.0f) + 1.0f)}};
    for (const Case& c : cases) {
        // The mid value lies three quarters of the way up the range, so it normalises to 0.75.
        // With high = 100 and exponent 1 / (2.2 + 1.72), that gives about 0.929 of 65535, near
        // 60900.
        const float mid = 0.25f * c.low + 0.75f * c.high;
        FIBITMAP* b = typed(FIT_FLOAT, 4, 2, 1, [&](int x, int y, int) {
            return x == 0 && y == 0 ? c.low : x == 3 && y == 1 ? c.high : mid;
        });
        const auto out = convert(b, false);
        FreeImage_Unload(b);
        const float range = c.high - c.low;
        // 2.2 equals the HDR gamma value that SetUp sets.
        const float exponent = 1.0f / (2.2f + c.add);
        EXPECT_EQ(out[0], 0);
        // Index 7 * 3 is pixel (3, 1) of the 4 x 2 picture, where the high value sits; index 2 * 3
        // + 1 is the green value of pixel (2, 0), which holds mid.
        EXPECT_EQ(out[7 * 3], 65535);
        EXPECT_EQ(out[2 * 3 + 1], uint16_t(powf((mid - c.low) / range, exponent) * 65535.0f)) << c.high;
    }
    EXPECT_NEAR(logf(logf(100.0f) + 1.0f), 1.72f, 0.01f);

    // Negative and undefined values are set to 0 in the bitmap and count as such; a flat
    // picture gets the range 0.001.
    FIBITMAP* b = typed(FIT_FLOAT, 2, 1, 1, [](int x, int, int) { return x == 0 ? -5.0f : std::nanf(""); });
    const auto out = convert(b, false);
    // The conversion writes back into the bitmap it reads, so the input itself is checked here.
    EXPECT_EQ(*pixelAt<float>(b, 0, 0, 1), 0.0f);
    EXPECT_EQ(*pixelAt<float>(b, 1, 0, 1), 0.0f);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 0);
    FreeImage_Unload(b);
}

// A single-threaded conversion must leave the luminance weights and HDR mode that were set just
// before it exactly as they were.
TEST_F(ExposurePreparation, LoadThreadsLeaveProcessSettingsAlone)
{
    MP_UI_SetLuminanzConvRGB(0.2f, 0.3f, 0.5f);
    MP_UI_SetLoadedIsHDRMode(0);
    FIBITMAP* f = typed(FIT_RGBF, 8, 8, 3, [](int x, int, int c) { return float(x + c) * 0.1f; });
    convert(f, false);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(r, 0.2f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);

    // The driving thread's conversion sets them: from the picture, or from the sliders.
    convert(f, true);
    // A float picture switches the HDR mode on, and with automatic luminance the weights come from
    // the picture, so red no longer equals 0.2.
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NE(r, 0.2f);
    // With automatic luminance off, the weights come from the slider callback, which runs once and
    // sets green to 0.5. A 16-bit integer picture leaves the HDR mode off.
    preferences->luminanceAuto = false;
    FIBITMAP* i = typed(FIT_RGB16, 8, 8, 3, [](int, int, int) { return 1000.0f; });
    convert(i, true);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
    EXPECT_EQ(preferences->sliderCalls, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(g, 0.5f);
    FreeImage_Unload(f);
    FreeImage_Unload(i);
}

// --- Files made with the image library ---------------------------------------------

TEST_F(ExposurePreparation, JpegTiffAndPfmFilesBecomeExposures)
{
    // check receives a clone taken before preparation, so it compares against the decoded pixels
    // whatever the preparation does to the bitmap it is given.
    struct Case {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int flags;
        std::function<FIBITMAP*()> make;
        std::function<void(const CExposure&, FIBITMAP* loaded)> check;
    };
    const Case cases[] = {
        {"Bild ä.jpg", FIF_JPEG, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444,
         [] { return rgb24(40, 30, [](int, int, BYTE* p) { p[0] = 255; p[1] = 128; p[2] = 0; }); },
         [](const CExposure& e, FIBITMAP* loaded) {
             // JPEG is lossy, so the exact comparison uses the decoded pixel at (5, 5), while the
             // intended orange is only checked within 512.
             const BYTE* p = pixelAt<BYTE>(loaded, 5, 5, 3);
             EXPECT_EQ(e.m_pBuffer[(5 * 40 + 5) * 3], p[FI_RGBA_RED] << 8);
             EXPECT_EQ(e.m_pBuffer[(5 * 40 + 5) * 3 + 1], p[FI_RGBA_GREEN] << 8);
             EXPECT_NEAR(e.m_pBuffer[0], 65280, 512);
             EXPECT_NEAR(e.m_pBuffer[1], 32768, 512);
             EXPECT_NEAR(e.m_pBuffer[2], 0, 512);
         }},
        {"16bit.tif", FIF_TIFF, TIFF_NONE,
         [] { return typed(FIT_RGB16, 40, 30, 3, [](int x, int y, int c) { return float(x * 1000 + y * 10 + c); }); },
         [](const CExposure& e, FIBITMAP*) {
             // A 16-bit TIFF is lossless. The bottom-right pixel (39, 29) holds 39 * 1000 + 29 *
             // 10 + 2 in its blue channel.
             EXPECT_EQ(e.m_pBuffer[0], 0);
             EXPECT_EQ(e.m_pBuffer[(29 * 40 + 39) * 3 + 2], 39 * 1000 + 290 + 2);
         }},
        {"float.pfm", FIF_PFM, 0,
         [] { return typed(FIT_RGBF, 40, 30, 3, [](int x, int y, int) { return float(x + y) * 0.25f; }); },
         [](const CExposure& e, FIBITMAP*) {
             // Stretched between 0 and 17 with add = ln(ln(17) + 1).
             const float exponent = 1.0f / (2.2f + logf(logf(17.0f) + 1.0f));
             // x + y reaches at most 68, so at 0.25 per step the picture runs from 0 to 17. Pixel
             // (0, 10) holds 2.5, which normalises to 2.5 / 17.
             EXPECT_EQ(e.m_pBuffer[0], 0);
             EXPECT_EQ(e.m_pBuffer[(29 * 40 + 39) * 3], 65535);
             EXPECT_NEAR(e.m_pBuffer[(10 * 40 + 0) * 3], powf(2.5f / 17.0f, exponent) * 65535.0f, 1.0f);
             EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
         }},
    };
    for (const Case& c : cases) {
        const QString path = dir.path() + "/" + QString::fromUtf8(c.name);
        const QByteArray native = QFile::encodeName(path);
        FIBITMAP* made = c.make();
        ASSERT_TRUE(FreeImage_Save(c.format, made, native.constData(), c.flags)) << c.name;
        FreeImage_Unload(made);
        FIBITMAP* loaded = FreeImage_Load(c.format, native.constData(), 0);
        ASSERT_TRUE(loaded) << c.name;
        // The clone is freed here, but the loaded bitmap is handed to prepare and not freed by the
        // test.
        FIBITMAP* copy = FreeImage_Clone(loaded);
        auto e = prepare(loaded, -1.0f, path);
        EXPECT_EQ(e->m_strFileName, QString::fromUtf8(c.name));
        EXPECT_EQ(e->m_iWidth, 40);
        EXPECT_EQ(e->m_iWidthPrev, 40); // small pictures keep their size as preview
        c.check(*e, copy);
        // Nothing to correct: the preview is the picture and no kernel ran.
        EXPECT_EQ(memcmp(e->m_pBuffer, e->m_pBufferPrev, 40 * 30 * 6), 0) << c.name;
        // The average luminance must equal the helper's value over the full buffer.
        EXPECT_TRUE(g_runs.empty()) << c.name;
        EXPECT_FLOAT_EQ(e->m_fAvgLuminance, MP_UI_GetAverageLuminance(e->m_pBuffer, 40, 30));
        FreeImage_Unload(copy);
        g_runs.clear();

        // Reloading reads the file again, through its own encoding, and converts it anew.
        e->m_pBuffer[0] = 12345;
        e->m_fExposureValue = 0.9f;
        EXPECT_TRUE(e->Reload()) << c.name;
        EXPECT_NE(e->m_pBuffer[0], 12345);
        EXPECT_EQ(e->m_fExposureValue, 0.5f);
        EXPECT_FALSE(e->m_bExifLoaded);
    }
}

TEST_F(ExposurePreparation, PreviewIsScaledFromTheCorrectedImage)
{
    // At 0.1 the 500 x 400 picture gets a smaller preview. It must equal the zoom helper's output
    // over the full corrected buffer, byte for byte.
    MP_UI_SetPreviewSize(0.1f);
    auto e = prepare(picture(500, 400));
    EXPECT_LT(e->m_iWidthPrev, 500);
    std::vector<unsigned short> expected(size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 3);
    MP_UI_zoomPreviewPicture(e->m_pBuffer, expected.data(), 0, 0, 0, 0, float(e->m_iWidthPrev),
                             float(e->m_iHeightPrev), float(e->m_iWidthPrev), 500, 400, 0, 0, 500, 400);
    EXPECT_EQ(memcmp(expected.data(), e->m_pBufferPrev, expected.size() * 2), 0);

    // With the alignment's shift correction on, the preview is left for later.
    options.setChecked(O::m_pAlignmentGroupBox, true);
    auto f = prepare(picture(500, 400));
    for (int i = 0; i < f->m_iWidthPrev * f->m_iHeightPrev * 3; ++i)
        ASSERT_EQ(f->m_pBufferPrev[i], 0);
}

// --- The corrections of the options ---------------------------------------------------

TEST_F(ExposurePreparation, OptionsChooseTheKernelsThatRun)
{
    struct Case {
        const char* what;
        std::function<void(O&)> set;
        std::vector<std::string> kernels;
    };
    // Each case lists the kernels expected in order. An empty list means that setting alone runs
    // nothing, as with the colour space set to index 0.
    const Case cases[] = {
        {"nothing", [](O&) {}, {}},
        {"colour space sRGB", [](O& o) { o.setChecked(O::m_pColorspaceGroupBox, true);
                                         o.setCurrentIndex(O::m_pColorspaceComboBox, 0); }, {}},
        {"colour space only", [](O& o) { o.setChecked(O::m_pColorspaceGroupBox, true); },
         {"MP_calcPixelColorSpaceConversion"}},
        {"dark areas", [](O& o) { o.setChecked(O::m_pOptimizeGroupBox, true);
                                  o.setChecked(O::m_pOptimizeDarkGreyCheckBox, true); },
         {"MP_calcPixelCombinedPrePass"}},
        {"noise normal", [](O& o) { o.setChecked(O::m_pDenoiseGroupBox, true);
                                    o.setChecked(O::m_pDenoiseQualityButton1, true);
                                    o.setChecked(O::m_pDenoiseQualityButton2, false); },
         {"MP_calcPixelCombinedPrePass"}},
        {"noise high with hot pixels", [](O& o) { o.setChecked(O::m_pDenoiseGroupBox, true);
                                                  o.setChecked(O::m_pDenoiseHotPixelCheckBox, true); },
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}},
        {"lights", [](O& o) { o.setChecked(O::m_pOptimizeGroupBox, true);
                              o.setChecked(O::m_pOptimizeLightsCheckBox, true); },
         {"MP_calcPixelbwpoint", "MP_calcPixelLightShadow", "MP_calcPixelLightShadow", "MP_calcPixelbwpoint"}},
        {"white balance and colour space", [](O& o) { o.setChecked(O::m_pWhiteBalanceGroupBox, true);
                                                      o.setChecked(O::m_pColorspaceGroupBox, true); },
         {"MP_calcPixelCombinedPrePass"}},
    };
    for (const Case& c : cases) {
        // Defaults reset the values the previous case changed. The second disable keeps every
        // group off whatever the defaults switch on.
        options.disableAllGroupboxStates();
        options.SetDefaultValues();
        options.disableAllGroupboxStates();
        c.set(options);
        g_runs.clear();
        auto e = prepare(picture());
        EXPECT_EQ(names(), c.kernels) << c.what;
        for (const KernelRun& r : g_runs) {
            // Every kernel works in place on the full buffer.
            EXPECT_EQ(r.src, e->m_pBuffer) << c.what;
            EXPECT_EQ(r.dst, e->m_pBuffer) << c.what;
            const bool panorama = r.name == "MP_calcPixelCombinedPrePass" || r.name == "MP_calcPixelDeNoiseMedian";
            EXPECT_EQ(r.panorama, panorama ? 1 : 0) << c.what << " " << r.name;
        }
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << c.what;
    }
    // Without on-load development the lights are not optimised.
    MP_UI_SetRawDevOnLoadMode(0);
    options.disableAllGroupboxStates();
    options.setChecked(O::m_pOptimizeGroupBox, true);
    options.setChecked(O::m_pOptimizeLightsCheckBox, true);
    options.setChecked(O::m_pOptimizeDarkGreyCheckBox, false);
    g_runs.clear();
    prepare(picture());
    EXPECT_TRUE(g_runs.empty());
}

TEST_F(ExposurePreparation, CombinedPassCarriesEveryCorrection)
{
    options.setChecked(O::m_pOptimizeGroupBox, true);
    options.setChecked(O::m_pOptimizeDarkGreyCheckBox, true);
    options.setChecked(O::m_pWhiteBalanceGroupBox, true);
    options.m_fWhiteBalanceTemperature = 1000.0f;
    options.setChecked(O::m_pDenoiseGroupBox, true);
    options.setChecked(O::m_pDenoiseQualityButton1, true);
    options.setChecked(O::m_pDenoiseQualityButton2, false);
    options.setChecked(O::m_pDenoiseDarkCheckBox, false);
    // Slider position 50 gives (50 - 1) / 99 = 0.495, and the pass receives its square root, about
    // 0.7035.
    options.setSliderPosition(O::m_pDenoiseSlider, 50);
    options.setChecked(O::m_pColorspaceGroupBox, true);
    options.setCurrentIndex(O::m_pColorspaceComboBox, 7);
    auto e = prepare(picture());
    ASSERT_EQ(names(), std::vector<std::string>{"MP_calcPixelCombinedPrePass"});
    const KernelRun& r = g_runs[0];
    EXPECT_FLOAT_EQ(r.p[0][0], sqrtf(49.0f / 99.0f));
    EXPECT_EQ(r.p[1][0], 1.0f);
    float wr, wg, wb;
    // The options' 1000 K is handed on as 16500 K.
    MP_UI_GetWhiteValue(e->m_pBuffer, &wr, &wg, &wb, 16500.0f, 64, 48);
    // Row 2 holds the white values that MP_UI_GetWhiteValue measures on the converted 64 x 48
    // buffer.
    EXPECT_EQ(r.p[2][0], wr);
    EXPECT_EQ(r.p[2][2], wb);
    // Row 3 holds colour space 7's RGB-to-XYZ matrix, and row 4 holds colour space 0's XYZ-to-RGB
    // matrix.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.p[3][i], ColorSpacesRGBXYZ[7][i]);
        EXPECT_EQ(r.p[4][i], ColorSpacesXYZRGB[0][i]);
    }
    // At preview size 1 the kernel sees a loop step of 1 and a scaling factor of 1.
    EXPECT_EQ(r.loopstep, 1);
    EXPECT_EQ(r.psf, 1.0f);

    // Dark images are denoised more: p = v + (1 - L)(1 - v).
    options.setChecked(O::m_pDenoiseDarkCheckBox, true);
    g_runs.clear();
    FIBITMAP* b = picture();
    // L is measured on a multi-threaded conversion of the same picture, as the exposure itself
    // measures it. If L were 0.5, p would be 0.7035 + 0.5 * 0.2965, about 0.852.
    const std::vector<unsigned short> converted = convert(b, true);
    const float L = MP_UI_GetAverageLuminance(converted.data(), 64, 48);
    auto f = prepare(b);
    const float v = sqrtf(49.0f / 99.0f);
    EXPECT_FLOAT_EQ(g_runs[0].p[0][0], v + (1.0f - L) * (1.0f - v));
}

TEST_F(ExposurePreparation, HighQualityNoiseStrengthFollowsTheEstimate)
{
    options.setChecked(O::m_pDenoiseGroupBox, true);
    options.setChecked(O::m_pDenoiseDarkCheckBox, false);
    struct Case { int position; bool ultra; };
    // Positions 1 and 100 are the ends of the slider; the third case adds the ultra quality. The
    // other quality buttons stay in the state disableAllGroupboxStates leaves them in, which
    // selects the HD denoise.
    const Case cases[] = {{1, false}, {100, false}, {50, true}};
    for (const Case& c : cases) {
        options.setSliderPosition(O::m_pDenoiseSlider, c.position);
        options.setChecked(O::m_pDenoiseQualityButton3, c.ultra);
        g_runs.clear();
        FIBITMAP* b = picture();
        std::vector<unsigned short> converted = convert(b, true);
        auto e = prepare(b);
        ASSERT_EQ(names(), std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"});
        const KernelRun& r = g_runs[0];
        // The noise estimate is computed on the converted picture, so the expected strength uses
        // the same input the exposure sees.
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(64, 48, converted.data(), 2);
        const float v = float(c.position - 1) / 99.0f;
        EXPECT_FLOAT_EQ(r.p[0][0], MP_clamp(powf(v, 0.1f) * powf(sigma, 0.75f), 0.0f, 1.0f)) << c.position;
        // Position 1 gives v = 0, and 0 to the power 0.1 makes the strength exactly 0.
        if (c.position == 1) {
            EXPECT_EQ(r.p[0][0], 0.0f);
        }
        // Ultra quality only changes row 1, from 0.112 to 0.445; the mask and row 3 stay the same.
        EXPECT_EQ(r.p[1][0], c.ultra ? 0.445f : 0.112f);
        const float mask[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(r.p[2][i], mask[i]);
        EXPECT_EQ(r.p[3][0], 0.0f);
        EXPECT_EQ(r.p[3][1], 100.0f);
    }
}

// A noisy photograph-like JPEG, loaded with the noise reduction on, comes out
// smoother than loaded without it: the HD luminance denoise runs on it.
TEST_F(ExposurePreparation, NoisyJpegIsDenoisedOnLoading)
{
    const QString path = dir.path() + "/noisy.jpg";
    const QByteArray native = QFile::encodeName(path);
    uint32_t seed = 7;
    FIBITMAP* made = rgb24(96, 64, [&](int x, int y, BYTE* p) {
        for (int c = 0; c < 3; ++c) {
            // Sum of four uniform draws: close to Gaussian, 18 levels wide.
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                // A 32-bit linear congruential step. The top five bits, minus 16, give a draw from
                // -16 to 15.
                seed = seed * 1664525u + 1013904223u;
                n += int(seed >> 27) - 16;
            }
            const int base = 60 + x + y / 2 + 20 * c + (x > 48 ? 60 : 0);
            p[c] = BYTE(std::clamp(base + n, 0, 255));
        }
    });
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, made, native.constData(), JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444));
    FreeImage_Unload(made);
    // Mean step between neighbours in a row, away from the one edge.
    const auto roughness = [](const CExposure& e) {
        double sum = 0;
        int n = 0;
        for (int y = 2; y < 62; ++y)
            for (int x = 2; x < 94; ++x)
                if (x < 44 || x > 52) {
                    // a points at pixel (x, y), so a[1] and a[4] are the green values of x and x +
                    // 1. Columns 44 to 52 are skipped so the jump at the edge does not count as
                    // noise.
                    const unsigned short* a = e.m_pBuffer + (size_t(y) * 96 + x) * 3;
                    sum += std::abs(int(a[4]) - int(a[1]));
                    ++n;
                }
        return sum / n;
    };
    const auto load = [&](bool denoise) {
        options.setChecked(O::m_pDenoiseGroupBox, denoise);
        options.setChecked(O::m_pDenoiseDarkCheckBox, false);
        options.setSliderPosition(O::m_pDenoiseSlider, 100);
        g_runs.clear();
        // Each call loads a fresh bitmap from the file, so the two preparations start from the
        // same decoded pixels.
        return prepare(FreeImage_Load(FIF_JPEG, native.constData(), 0), -1.0f, path);
    };
    const auto plain = load(false);
    EXPECT_TRUE(g_runs.empty());
    const auto denoised = load(true);
    ASSERT_EQ(names(), std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"});
    EXPECT_GT(g_runs[0].p[0][0], 0.0f);
    // The denoised result must have less than 60 percent of the plain roughness.
    EXPECT_LT(roughness(*denoised), 0.6 * roughness(*plain))
        << roughness(*plain) << " -> " << roughness(*denoised);
    // The edge stays: the step across it keeps most of its height.
    const auto step = [](const CExposure& e) {
        // On row 32 it compares green at x = 56 with green at x = 41, both far enough from the
        // edge to lie on its flat sides.
        const unsigned short* row = e.m_pBuffer + size_t(32) * 96 * 3;
        return int(row[56 * 3 + 1]) - int(row[41 * 3 + 1]);
    };
    EXPECT_GT(step(*denoised), step(*plain) * 3 / 4);
}

TEST_F(ExposurePreparation, WhiteBalanceTemperatureIsMirrored)
{
    struct Case { float in, out; };
    const Case cases[] = {{1000.0f, 16500.0f}, {16500.0f, 1000.0f}, {6484.7f, 6484.7f}, {-1.0f, -1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(CExposure::MirrorWhiteBalanceTemperature(c.in), c.out, 0.05f) << c.in;
}

// --- RAW brightness match -------------------------------------------------------------

TEST_F(ExposurePreparation, RawImageIsMatchedToItsPreview)
{
    // 0.4 - 0.3 = 0.1, and 0.1 to the power 0.175 is about 0.668, so 0.5 + 0.334 gives 0.834. A
    // target of 0 below the current 0.9 gives 0.01.
    EXPECT_NEAR(CExposure::RAWMatchValue(0.30f, 0.40f), 0.5f + 0.5f * powf(0.1f, 0.175f), 1e-6f);
    EXPECT_NEAR(CExposure::RAWMatchValue(0.30f, 0.40f), 0.834f, 0.001f);
    EXPECT_EQ(CExposure::RAWMatchValue(0.9f, 0.0f), 0.01f);

    // Plain preparation without the RAW option runs no kernel.
    auto e = prepare(picture(), -1.0f);
    EXPECT_TRUE(g_runs.empty());

    MP_UI_SetShowExecuteKernelOutput(1);
    options.setChecked(O::m_pRAWOptimizeCheckBox, true);
    g_runs.clear();
    const float before = MP_UI_GetAverageLuminance(e->m_pBuffer, 64, 48);
    // Asking for 0.2 more luminance runs three kernels: the preview is re-exposed, then the full
    // image with source value 0.5 and the match value as target, then a weighted black-and-white
    // measure.
    e->ReExposeRAWPrv(before + 0.2f);
    ASSERT_EQ(names(), (std::vector<std::string>{"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                                 "MP_calcPixelWeighedBW"}));
    EXPECT_EQ(g_runs[0].src, e->m_pBufferPrev);
    EXPECT_EQ(g_runs[1].src, e->m_pBuffer);
    EXPECT_EQ(g_runs[1].p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(g_runs[1].p[1][0], CExposure::RAWMatchValue(before, before + 0.2f));
    for (const KernelRun& r : g_runs) {
        EXPECT_EQ(r.force, 1);
        EXPECT_EQ(r.output, 0);
    }
    EXPECT_EQ(g_runs[2].psf, MP_UI_GetPreviewScalingFactorFromResolution(64, 48, 64, 48));
    EXPECT_EQ(g_runs[2].p[1][1], 100.0f);
    EXPECT_EQ(e->m_fExposureValue, 0.5f);
    EXPECT_GT(e->m_fAvgLuminance, before);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    g_runs.clear();
    // A NaN target runs nothing.
    e->ReExposeRAWPrv(std::nanf(""));
    EXPECT_TRUE(g_runs.empty());
}

// --- Synthetic exposures, reloading, the batch exposure ---------------------------------

TEST_F(ExposurePreparation, SyntheticExposureIsAReExposedMaster)
{
    auto master = prepare(picture());
    RecordingExposure s;
    // Without a master there is nothing to re-expose or reload, so the call fails and the flag
    // stays false.
    EXPECT_FALSE(s.Synthetic(nullptr, 0.5f)); // no file to return to
    EXPECT_FALSE(s.m_bSynthetic);
    g_runs.clear();
    ASSERT_TRUE(s.Synthetic(master.get(), 0.8f));
    EXPECT_TRUE(s.m_bSynthetic);
    EXPECT_TRUE(s.m_bSyntheticFromPreview);
    EXPECT_EQ(s.m_fExposureValue, 0.8f);
    EXPECT_EQ(s.m_iWidth, 64);
    ASSERT_EQ(g_runs.size(), 1u);
    // With the preview switch on, one kernel re-exposes the master's preview into this exposure's
    // preview, from the master's 0.5 to the requested 0.8.
    EXPECT_EQ(g_runs[0].src, master->m_pBufferPrev);
    EXPECT_EQ(g_runs[0].dst, s.m_pBufferPrev);
    EXPECT_EQ(g_runs[0].p[0][0], 0.5f);
    EXPECT_EQ(g_runs[0].p[1][0], 0.8f);
    EXPECT_GT(s.m_fAvgLuminance, master->m_fAvgLuminance);

    // With the preview switch off, the run writes the full buffer, and a target of -1 leaves the
    // exposure value at 0.5.
    preferences->previewSwitch = false;
    g_runs.clear();
    ASSERT_TRUE(s.Synthetic(master.get(), -1.0f));
    EXPECT_EQ(s.m_fExposureValue, 0.5f);
    EXPECT_FALSE(s.m_bSyntheticFromPreview);
    EXPECT_EQ(g_runs[0].dst, s.m_pBuffer);
}

TEST_F(ExposurePreparation, ReloadRefusesAMissingOrResizedFile)
{
    auto e = prepare(picture());
    g_fakeReload = true;
    const std::vector<unsigned short> before(e->m_pBuffer, e->m_pBuffer + 64 * 48 * 3);
    g_reload = nullptr;
    EXPECT_FALSE(e->Reload());
    // A bitmap one column wider is refused, and the buffer keeps its earlier contents.
    g_reload = picture(65, 48);
    EXPECT_FALSE(e->Reload());
    EXPECT_EQ(std::vector<unsigned short>(e->m_pBuffer, e->m_pBuffer + 64 * 48 * 3), before);
    // picture is deterministic, so a successful reload of the right size restores exactly the
    // earlier values over the poisoned pixel.
    g_reload = picture(64, 48);
    e->m_pBuffer[0] = 1;
    EXPECT_TRUE(e->Reload());
    EXPECT_EQ(std::vector<unsigned short>(e->m_pBuffer, e->m_pBuffer + 64 * 48 * 3), before);
}

TEST_F(ExposurePreparation, BatchExposureKeepsOnlyItsSmallPreview)
{
    struct Case { int w, h; bool accepted; };
    // The cases show a side of 499 refused in either direction, while 500 x 500 is accepted.
    const Case cases[] = {{499, 800, false}, {800, 499, false}, {500, 500, true}};
    for (const Case& c : cases) {
        CExposureBatch b;
        FIBITMAP* bitmap = picture(c.w, c.h);
        ASSERT_TRUE(b.Load("/x/batch.tif", bitmap));
        EXPECT_EQ(b.Prepare(bitmap, -1.0f), c.accepted) << c.w << "x" << c.h;
        FreeImage_Unload(bitmap); // the batch window unloads its bitmaps
        if (!c.accepted)
            continue;
        // An accepted batch exposure drops its full buffer. It keeps a preview of at most 100000
        // pixels and measures its luminance on that preview.
        EXPECT_EQ(b.m_pBuffer, nullptr);
        ASSERT_NE(b.m_pBufferPrev, nullptr);
        EXPECT_LE(b.m_iWidthPrev * b.m_iHeightPrev, 100000);
        EXPECT_FLOAT_EQ(b.m_fAvgLuminance,
                        MP_UI_GetAverageLuminance(b.m_pBufferPrev, float(b.m_iWidthPrev), float(b.m_iHeightPrev)));
        EXPECT_GT(b.m_fAvgLuminance, 0.0f);
    }
    CExposureBatch none;
    // A null bitmap is refused at load.
    EXPECT_FALSE(none.Load("/x/none.tif", nullptr));
}

TEST_F(ExposurePreparation, BatchRawMatchMeasuresTheFullImageBeforeItIsGivenUp)
{
    RecordingBatch b;
    FIBITMAP* bitmap = picture(600, 500);
    std::vector<unsigned short> converted = convert(bitmap, true);
    // The full picture's luminance is passed as the preview luminance, so source and target match.
    const float L = MP_UI_GetAverageLuminance(converted.data(), 600, 500);
    ASSERT_TRUE(b.Load("/x/raw.tif", bitmap));
    ASSERT_TRUE(b.Prepare(bitmap, L));
    FreeImage_Unload(bitmap);
    // The preview already has the luminance it was matched to: the match is neutral.
    ASSERT_GE(g_runs.size(), 2u);
    // The second run is the full-image re-expose, as in RawImageIsMatchedToItsPreview. Its target
    // equals the 0.5 source value, so the run changes nothing.
    EXPECT_FLOAT_EQ(g_runs[1].p[1][0], 0.5f);
}



TEST_F(ExposurePreparation, SameExposureForEveryThreadCount)
{
    options.setChecked(O::m_pOptimizeGroupBox, true);
    options.setChecked(O::m_pOptimizeDarkGreyCheckBox, true);
    options.setChecked(O::m_pColorspaceGroupBox, true);
    options.setChecked(O::m_pDenoiseGroupBox, true);
    MP_UI_SetPreviewSize(0.1f);
    const int saved = MP_UI_GetIdealThreadCount();
    std::vector<unsigned short> first, firstPrev;
    // 333 rows do not split evenly among 3 or 8 threads, so uneven row blocks must still give
    // identical full and preview buffers. The thread count is restored at the end.
    for (int n : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(n);
        FIBITMAP* b = typed(FIT_RGBF, 420, 333, 3, [](int x, int y, int c) { return float((x * 7 + y * 3 + c) % 101) * 0.37f; });
        auto e = prepare(b);
        std::vector<unsigned short> full(e->m_pBuffer, e->m_pBuffer + 420 * 333 * 3);
        std::vector<unsigned short> prev(e->m_pBufferPrev, e->m_pBufferPrev + e->m_iWidthPrev * e->m_iHeightPrev * 3);
        if (first.empty()) {
            first = full;
            firstPrev = prev;
        } else {
            EXPECT_EQ(full, first) << n;
            EXPECT_EQ(prev, firstPrev) << n;
        }
    }
    MP_UI_SetIdealThreadCount(saved);
}



// Collects the messages of one type that have text, each prefixed with its category number, in the
// order they were sent.
QStringList postedTexts(const QSignalSpy& spy, unsigned type)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy) {
        const SMessage m = args.at(0).value<SMessage>();
        if (!m.sText.isEmpty() && m.uiType == type)
            texts << QString::number(m.uiCategory) + " " + m.sText;
    }
    return texts;
}

TEST_F(ExposurePreparation, StepsAndFailuresArePostedToTheProgressChannel)
{
    auto channel = std::make_unique<HDRProgressThread>(30, 60000);
    QSignalSpy sent(channel.get(), &HDRProgressThread::sendMessage);
    // Messages go to categories 1 and 2, so both are opened first.
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::OpenCategory(2, false);

    CExposure missing;
    // Loading without a bitmap fails and posts an error (type 2) in category 1 under the bare file
    // name.
    EXPECT_FALSE(missing.Load("/bilder/serie/dunkel.jpg", nullptr));

    options.setChecked(O::m_pDenoiseGroupBox, true);
    options.setChecked(O::m_pDenoiseHotPixelCheckBox, true);
    options.setChecked(O::m_pDenoiseQualityButton1, true);
    options.setChecked(O::m_pDenoiseQualityButton2, false);
    options.setChecked(O::m_pOptimizeGroupBox, true);
    options.setChecked(O::m_pOptimizeDarkGreyCheckBox, true);
    options.setChecked(O::m_pWhiteBalanceGroupBox, true);
    auto e = prepare(picture(), -1.0f, "/bilder/serie/hell.tif");

    g_fakeReload = true;
    g_reload = nullptr;
    // A missing file and then a 10 x 10 bitmap give the two reload errors, in that order.
    EXPECT_FALSE(e->Reload());
    g_reload = picture(10, 10);
    EXPECT_FALSE(e->Reload());

    EXPECT_EQ(postedTexts(sent, 2), (QStringList{"1 dunkel.jpg: Datei konnte nicht geladen werden.",
                                                  "1 hell.tif: Die Bilddatei konnte nicht neu geladen werden",
                                                  "1 hell.tif: Die neu geladene Bilddatei hat nicht die passene "
                                                  "Auflösung"}));
    // The correction steps are posted as type 0 in category 2, in the order hot pixels, dark
    // areas, white balance, denoise.
    EXPECT_EQ(postedTexts(sent, 0), (QStringList{"2 hell.tif: Hotpixel werden entfernt",
                                                  "2 hell.tif: dunkle Bereiche werden optimiert",
                                                  "2 hell.tif: Weißabgleich wird berechnet",
                                                  "2 hell.tif: Entrauschen wird berechnet"}));
    // The errors hold the channel's end until "Fortfahren".
    QTimer press;
    press.setInterval(20);
    HDRProgressThread* running = channel.get();
    // The timer keeps pressing continue every 20 ms, so the end that the errors hold can be
    // released when the channel is destroyed below.
    QObject::connect(&press, &QTimer::timeout, [running] { running->continueClicked(); });
    press.start();
    channel.reset();
}

} // namespace
