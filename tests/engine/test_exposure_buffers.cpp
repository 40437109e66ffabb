// Exposure buffers, sizes, file identity and geometry.

#include "core/MP_calc.h"
#include "engine/exposure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

bool g_preview = true;
bool previewSwitch() { return g_preview; }

class ExposureBuffers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_preview = true;
        IExposure::s_Environment.previewSwitch = previewSwitch;
        MP_UI_SetPreviewSize(1.0f);
    }
    void TearDown() override { IExposure::s_Environment = ExposureEnvironment(); }

    // An exposure of w x h with its preview size and all buffers; pixel value of
    // (x, y) channel c is the index y * w + x times 3 plus c, the manual maps the index.
    static std::unique_ptr<CExposure> make(int w, int h, int pw, int ph)
    {
        auto e = std::make_unique<CExposure>();
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = pw;
        e->m_iHeightPrev = ph;
        EXPECT_TRUE(e->CreateBuffer());
        fill(e->m_pBuffer, e->m_pMWeightMap, w, h);
        fill(e->m_pBufferPrev, e->m_pMWeightMapPrev, pw, ph);
        for (int i = 0; i < w * h; ++i)
            e->m_pAWeightMap[i] = uint16_t(1000 + i);
        for (int i = 0; i < pw * ph; ++i)
            e->m_pAWeightMapPrev[i] = uint16_t(2000 + i);
        return e;
    }
    static void fill(unsigned short* rgb, short* manual, int w, int h)
    {
        for (int i = 0; i < w * h; ++i) {
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = uint16_t(i * 3 + c);
            manual[i] = short(i);
        }
    }
    static std::vector<short> manual(const CExposure& e, bool preview)
    {
        const short* m = preview ? e.m_pMWeightMapPrev : e.m_pMWeightMap;
        const int n = preview ? e.m_iWidthPrev * e.m_iHeightPrev : e.m_iWidth * e.m_iHeight;
        return std::vector<short>(m, m + n);
    }
    static std::vector<unsigned short> image(const CExposure& e, bool preview)
    {
        const unsigned short* m = preview ? e.m_pBufferPrev : e.m_pBuffer;
        const int n = preview ? e.m_iWidthPrev * e.m_iHeightPrev : e.m_iWidth * e.m_iHeight;
        return std::vector<unsigned short>(m, m + n * 3);
    }
};

TEST_F(ExposureBuffers, ScaledSizeFitsTheBoxWithoutEnlarging)
{
    struct Case { int w, h; int ew, eh; bool result; };
    const Case cases[] = {
        {0, 0, 3000, 2000, false},   {-1, -1, 3000, 2000, false}, {0, 100, 3000, 2000, true},
        {6000, 100, 3000, 2000, true}, {600, 600, 600, 400, true},  {600, 300, 450, 300, true},
        {300, 0, 3000, 2000, true},  {3000, 2000, 3000, 2000, true},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, 3000, 2000), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
    CExposure e;
    e.m_iWidth = 3000, e.m_iHeight = 2000, e.m_iWidthPrev = 300, e.m_iHeightPrev = 200;
    int w = 0, h = 0;
    e.GetScaledSize(w, h);
    EXPECT_EQ(w, 300);
    g_preview = false;
    w = h = 0;
    e.GetScaledSize(w, h);
    EXPECT_EQ(w, 3000);
}

TEST_F(ExposureBuffers, FileNameIsTheLastComponent)
{
    struct Case { const char* path; const char* name; };
    const Case cases[] = {{"C:\\Bilder\\Serie\\a.jpg", "a.jpg"}, {"/home/u/Bilder/b.tif", "b.tif"},
                          {"c.png", "c.png"}, {"/mixed\\dir/d.jpg", "d.jpg"}, {"x\\y/z\\e.jpg", "e.jpg"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CExposure::ExtractFileName(c.path), QString(c.name)) << c.path;
        CExposure e;
        e.SetFilePath(c.path);
        EXPECT_EQ(e.m_strFilePath, QString(c.path));
        EXPECT_EQ(e.m_strFileName, QString(c.name));
    }
}

TEST_F(ExposureBuffers, SecondClearKeepsPaintedWeightsButBatchClearsThemEveryTime)
{
    auto e = make(8, 6, 4, 3);
    e->ClearBuffer();
    EXPECT_EQ(e->m_pBuffer[5], 0);
    EXPECT_EQ(e->m_pAWeightMap[5], 0);
    EXPECT_EQ(e->m_pMWeightMap[5], 5);
    EXPECT_EQ(e->m_pMWeightMapPrev[5], 5);
    EXPECT_EQ(e->m_pAWeightMapPrev[5], 0);
    EXPECT_EQ(e->m_pBufferPrev[5], 0);

    // A re-created buffer set keeps the painted maps.
    short* painted = e->m_pMWeightMap;
    ASSERT_TRUE(e->CreateBuffer());
    EXPECT_EQ(e->m_pMWeightMap, painted);
    EXPECT_EQ(e->m_pMWeightMap[5], 5);

    CExposureBatch b;
    b.m_iWidth = 8, b.m_iHeight = 6, b.m_iWidthPrev = 4, b.m_iHeightPrev = 3;
    ASSERT_TRUE(b.CreateBuffer());
    EXPECT_EQ(b.m_pMWeightMap, nullptr); // preview switch on: only the preview maps
    for (int round = 0; round < 2; ++round) {
        b.m_pMWeightMapPrev[2] = 9;
        b.ClearBuffer();
        EXPECT_EQ(b.m_pMWeightMapPrev[2], 0);
    }
}

TEST_F(ExposureBuffers, ScratchIsFreedWithTheLastImageAndGrowsForLargerPictures)
{
    ASSERT_EQ(IExposure::m_uiInstances, 0u);
    {
        auto e = make(20, 10, 10, 5);
        EXPECT_NE(IExposure::sm_pbRGBA, nullptr);
        EXPECT_EQ(IExposure::sm_uiRGBAPixels, 200u);
        // A histogram larger than the image that allocated the scratch fits all the same.
        std::vector<unsigned short> big(size_t(600) * 500 * 3, 30000);
        QPixmap pm = IExposure::CreateHistogram(big.data(), 600, 500, 600, 500, true, true, true, true, false);
        EXPECT_EQ(pm.width(), 600);
        EXPECT_EQ(pm.height(), 500);
        EXPECT_GE(IExposure::sm_uiRGBAPixels, 600u * 500u);
        EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
        EXPECT_EQ(IExposure::m_uiInstances, 1u);
    }
    EXPECT_EQ(IExposure::m_uiInstances, 0u);
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    auto f = make(7, 3, 7, 3);
    EXPECT_EQ(IExposure::sm_uiRGBAPixels, 21u);
}

TEST_F(ExposureBuffers, TurnsMoveImageAndPaintedWeights)
{
    // Rows a b c / d e f, as pixel indices 0..5.
    struct Case { bool (CExposure::*turn)(); int w, h; int order[6]; };
    const Case cases[] = {
        {&CExposure::Flip, 3, 2, {3, 4, 5, 0, 1, 2}},
        {&CExposure::Mirror, 3, 2, {2, 1, 0, 5, 4, 3}},
        {&CExposure::RotateRight, 2, 3, {3, 0, 4, 1, 5, 2}},
        {&CExposure::RotateLeft, 2, 3, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case& c : cases) {
        auto e = make(3, 2, 3, 2);
        const std::vector<unsigned short> automatic(e->m_pAWeightMap, e->m_pAWeightMap + 6);
        EXPECT_TRUE((e.get()->*c.turn)());
        EXPECT_EQ(e->m_iWidth, c.w);
        EXPECT_EQ(e->m_iHeight, c.h);
        EXPECT_EQ(e->m_iWidthPrev, c.w);
        for (int i = 0; i < 6; ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(e->m_pBuffer[i * 3 + ch], c.order[i] * 3 + ch);
                EXPECT_EQ(e->m_pBufferPrev[i * 3 + ch], c.order[i] * 3 + ch);
            }
            EXPECT_EQ(e->m_pMWeightMap[i], c.order[i]);
            EXPECT_EQ(e->m_pMWeightMapPrev[i], c.order[i]);
            EXPECT_EQ(e->m_pAWeightMap[i], automatic[i]);
        }
    }
}

TEST_F(ExposureBuffers, TurnsUndoEachOther)
{
    auto e = make(7, 5, 4, 3);
    const auto img = image(*e, false), prev = image(*e, true);
    const auto m = manual(*e, false), mp = manual(*e, true);
    const std::vector<std::vector<bool (CExposure::*)()>> sequences = {
        {&CExposure::Flip, &CExposure::Flip},
        {&CExposure::Mirror, &CExposure::Mirror},
        {&CExposure::RotateRight, &CExposure::RotateLeft},
        {&CExposure::RotateRight, &CExposure::RotateRight, &CExposure::RotateRight, &CExposure::RotateRight},
    };
    for (const auto& seq : sequences) {
        for (auto turn : seq)
            EXPECT_TRUE((e.get()->*turn)());
        EXPECT_EQ(e->m_iWidth, 7);
        EXPECT_EQ(e->m_iHeightPrev, 3);
        EXPECT_EQ(image(*e, false), img);
        EXPECT_EQ(image(*e, true), prev);
        EXPECT_EQ(manual(*e, false), m);
        EXPECT_EQ(manual(*e, true), mp);
    }
    // A painted top-left value goes top-right on a right turn, bottom-left on a left turn.
    auto r = make(7, 5, 4, 3);
    EXPECT_TRUE(r->RotateRight());
    EXPECT_EQ(r->m_pMWeightMap[r->m_iWidth - 1], 0);
    EXPECT_EQ(r->m_pMWeightMapPrev[r->m_iWidthPrev - 1], 0);
    auto l = make(7, 5, 4, 3);
    EXPECT_TRUE(l->RotateLeft());
    EXPECT_EQ(l->m_pMWeightMap[(l->m_iHeight - 1) * l->m_iWidth], 0);
    EXPECT_EQ(l->m_pMWeightMapPrev[(l->m_iHeightPrev - 1) * l->m_iWidthPrev], 0);
}

TEST_F(ExposureBuffers, CropCutsTheRectangleAndRebuildsThePreview)
{
    MP_UI_SetPreviewSize(0.1f); // 400 x 300 has a preview of 365 x 273
    auto e = make(400, 300, 365, 273);
    e->m_pMWeightMap[20 * 400 + 10] = 777;
    unsigned short* automatic = e->m_pAWeightMap;
    const uint16_t a5 = automatic[5];
    unsigned short* oldPrev = e->m_pBufferPrev;
    e->Resize(10, 20, 110, 220, true);
    EXPECT_EQ(e->m_iWidth, 100);
    EXPECT_EQ(e->m_iHeight, 200);
    EXPECT_EQ(e->m_pBuffer[0], (20 * 400 + 10) * 3);
    EXPECT_EQ(e->m_pBuffer[(100 * 200 - 1) * 3 + 2], uint16_t((219 * 400 + 109) * 3 + 2));
    EXPECT_EQ(e->m_pMWeightMap[0], 777);
    EXPECT_EQ(e->m_pAWeightMap, automatic);
    EXPECT_EQ(e->m_pAWeightMap[5], a5);
    // The preview is the whole cropped image resampled.
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, 100, 200, 0.1f);
    EXPECT_EQ(e->m_iWidthPrev, int(pw));
    EXPECT_EQ(e->m_iHeightPrev, int(ph));
    EXPECT_EQ(e->m_pBufferPrev, oldPrev); // smaller: allocations kept
    std::vector<unsigned short> expected(size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 3);
    MP_UI_zoomPreviewPicture(e->m_pBuffer, expected.data(), 0, 0, 0, 0, pw, ph, pw, 100, 200, 0, 0, 100, 200);
    EXPECT_EQ(image(*e, true), expected);
}

TEST_F(ExposureBuffers, CropOverTheWholeImageMovesNothingAndClearsThePreviewWeights)
{
    MP_UI_SetPreviewSize(0.1f);
    auto e = make(40, 30, 20, 15); // a preview smaller than the setting gives
    const auto img = image(*e, false);
    const auto m = manual(*e, false);
    unsigned short* oldPrev = e->m_pBufferPrev;
    e->Resize(0, 0, 40, 30, false);
    EXPECT_EQ(image(*e, false), img);
    EXPECT_EQ(manual(*e, false), m);
    EXPECT_EQ(e->m_iWidthPrev, 40);
    EXPECT_EQ(e->m_iHeightPrev, 30);
    EXPECT_NE(e->m_pBufferPrev, oldPrev); // larger preview: allocations replaced
    for (short v : manual(*e, true))
        ASSERT_EQ(v, 0);
}

TEST_F(ExposureBuffers, PreviewIsRecreatedAtTheCurrentPreviewSize)
{
    MP_UI_SetPreviewSize(0.1f);
    auto e = make(400, 300, 40, 30);
    e->RecalcPreview();
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, 400, 300, 0.1f);
    EXPECT_EQ(e->m_iWidthPrev, int(pw));
    EXPECT_EQ(e->m_iHeightPrev, int(ph));
    for (short v : manual(*e, true))
        ASSERT_EQ(v, 0);
    ASSERT_NE(e->m_pAWeightMapPrev, nullptr);
    e->m_pBufferPrev[e->m_iWidthPrev * e->m_iHeightPrev * 3 - 1] = 1; // the whole new size is there
}

TEST_F(ExposureBuffers, MissingMemoryGivesFalseAndKeepsTheSizes)
{
    CExposure e;
    e.m_iWidth = e.m_iHeight = 1 << 21; // 24 TB of pixels
    e.m_iWidthPrev = e.m_iHeightPrev = 10;
    EXPECT_FALSE(e.CreateBuffer());
    EXPECT_EQ(e.m_pBuffer, nullptr);
    EXPECT_EQ(e.m_iWidth, 1 << 21);
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    EXPECT_FALSE(e.Prepare(b, -1.0f)); // the bitmap is unloaded all the same
    CExposure unsized; // sizes never set
    EXPECT_FALSE(unsized.CreateBuffer());
}

struct RenderCall
{
    const void* src;
    float dstW, dstH, srcStride, srcH;
    int gamma;
    float weight;
    const void* maps[6];
};
std::vector<RenderCall> g_renders;
bool g_gammaView = false;
bool gammaView() { return g_gammaView; }

// Paints a picture of (10, 20, 30) with a white centre.
void paint(unsigned int* dst, float w, float h)
{
    for (int y = 0; y < int(h); ++y)
        for (int x = 0; x < int(w); ++x) {
            const bool border = std::abs(x - int(w) / 2) > 2 || std::abs(y - int(h) / 2) > 2;
            dst[y * int(w) + x] = border ? 0xFF0A141Eu : 0xFFFFFFFFu;
        }
}

void previewColor(const unsigned short* src, unsigned int* dst, int gamma, int, int, int, float dstW, float dstH,
                  float, float srcStride, float srcH, float, float, float, float)
{
    g_renders.push_back({src, dstW, dstH, srcStride, srcH, gamma, 0, {}});
    paint(dst, dstW, dstH);
}

void previewWeightmap(const unsigned short* a, const short* m, unsigned int* dst, int, int, int, float dstW,
                      float dstH, float, float srcStride, float srcH, float, float, float, float)
{
    g_renders.push_back({a, dstW, dstH, srcStride, srcH, 0, 0, {a, m}});
    paint(dst, dstW, dstH);
}

void previewFusion(int dstW, int dstH, int, int srcStride, int srcH, const unsigned short* src, float, float, float,
                   float, float weight, const unsigned short* a1, const unsigned short* a2, const unsigned short* a3,
                   const short* m1, const short* m2, const short* m3, unsigned int* dst, int gamma)
{
    g_renders.push_back({src, float(dstW), float(dstH), float(srcStride), float(srcH), gamma, weight,
                         {a1, a2, a3, m1, m2, m3}});
    paint(dst, float(dstW), float(dstH));
}

TEST_F(ExposureBuffers, PicturesComeFromTheBufferTheirSizeAsksFor)
{
    IExposure::s_Environment.previewColor = previewColor;
    IExposure::s_Environment.previewWeightmap = previewWeightmap;
    IExposure::s_Environment.previewWeightmapFusion = previewFusion;
    IExposure::s_Environment.displayGamma = gammaView;
    auto e = make(1200, 900, 600, 450);
    g_renders.clear();

    // Natural size by the switch: the background takes the picture's border colour.
    IExposure::sm_pbBackgroundColor[0] = 1;
    QPixmap p = e->CreatePixmap(-1, -1);
    EXPECT_EQ(p.width(), 600);
    ASSERT_EQ(g_renders.size(), 1u);
    EXPECT_EQ(g_renders[0].src, e->m_pBufferPrev);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 10);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 20);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 30);

    // A box below 500 renders the preview whatever the switch, and keeps the background.
    g_preview = false;
    IExposure::sm_pbBackgroundColor[0] = 1;
    p = e->CreatePixmap(200, 200);
    EXPECT_EQ(p.width(), 200);
    EXPECT_EQ(p.height(), 150);
    EXPECT_EQ(g_renders.back().src, e->m_pBufferPrev);
    EXPECT_EQ(g_renders.back().srcStride, 600.0f);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 1);
    p = e->CreatePixmap(800, 800);
    EXPECT_EQ(g_renders.back().src, e->m_pBuffer);
    EXPECT_EQ(g_renders.back().dstW, 800.0f);
    EXPECT_EQ(g_renders.back().dstH, 600.0f);
    EXPECT_EQ(g_renders.back().gamma, 0);
    // Display gamma needs both the preference and the core's mode.
    g_gammaView = true;
    MP_UI_SetDisplayGammaHDRMode(1);
    e->CreatePixmap(800, 800);
    EXPECT_EQ(g_renders.back().gamma, 1);
    MP_UI_SetDisplayGammaHDRMode(0);
    e->CreatePixmap(800, 800);
    EXPECT_EQ(g_renders.back().gamma, 0);

    // Weighted pictures take the maps of the size the switch chooses; background 46.
    auto other = make(1200, 900, 600, 450);
    p = e->CreatePixmapWeighted(900, 900, 0.25f, e.get(), nullptr, other.get());
    const RenderCall& w = g_renders.back();
    EXPECT_EQ(w.src, e->m_pBuffer);
    EXPECT_EQ(w.weight, 0.25f);
    EXPECT_EQ(w.maps[0], e->m_pAWeightMap);
    EXPECT_EQ(w.maps[1], nullptr);
    EXPECT_EQ(w.maps[2], other->m_pAWeightMap);
    EXPECT_EQ(w.maps[5], other->m_pMWeightMap);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);

    g_preview = true;
    p = e->CreatePixmapFromWeightmap(0, 0);
    EXPECT_EQ(g_renders.back().maps[0], e->m_pAWeightMapPrev);
    EXPECT_EQ(g_renders.back().maps[1], e->m_pMWeightMapPrev);
    EXPECT_EQ(p.width(), 600);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 10);

    // A renderer that is not there leaves an opaque black picture.
    IExposure::s_Environment.previewColor = nullptr;
    p = e->CreatePixmap(300, 300);
    EXPECT_EQ(p.toImage().pixel(5, 5), 0xFF000000u);
}

} // namespace
