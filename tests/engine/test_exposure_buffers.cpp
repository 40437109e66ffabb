// Exposure buffers, sizes, file identity and geometry.

#include "core/MP_calc.h"
#include "engine/exposure.h"

#include "listener_support.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class ExposureBuffers : public ::testing::Test
{
protected:
    // Each test gets a fresh TestExposureListener and a preview size of 1.0. The tests flip the
    // listener's previewSwitch and displayGamma, and some set a smaller preview size, so both are
    // reset here to keep settings from passing between tests.
    void SetUp() override
    {
        preferences = std::make_unique<TestExposureListener>();
        MP_UI_SetPreviewSize(1.0f);
    }
    // Dropping the listener after each test means the next SetUp starts from a new one instead of
    // the flags the last test left.
    void TearDown() override { preferences.reset(); }
    std::unique_ptr<TestExposureListener> preferences;

    // An exposure of w x h with its preview size and all buffers; pixel value of
    // (x, y) channel c is the index y * w + x times 3 plus c, the manual maps the index.
    static std::unique_ptr<CExposure> make(int w, int h, int pw, int ph)
    {
        auto e = std::make_unique<CExposure>();
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = pw;
        e->m_iHeightPrev = ph;
        // CreateBuffer allocates by the four sizes set just above, so they must come first. EXPECT
        // rather than ASSERT lets a helper returning a value report the failure and go on.
        EXPECT_TRUE(e->CreateBuffer());
        fill(e->m_pBuffer, e->m_pMWeightMap, w, h);
        fill(e->m_pBufferPrev, e->m_pMWeightMapPrev, pw, ph);
        // The automatic maps get 1000 + i and 2000 + i, so they never match the manual map's i or
        // each other. A test can therefore tell which map moved.
        for (int i = 0; i < w * h; ++i)
            e->m_pAWeightMap[i] = uint16_t(1000 + i);
        for (int i = 0; i < pw * ph; ++i)
            e->m_pAWeightMapPrev[i] = uint16_t(2000 + i);
        return e;
    }
    // Pixel i, channel c holds i * 3 + c, so any value names its source pixel and channel: pixel
    // 5, channel 2 holds 17. The cast wraps at 65536, and the crop test's expected values are
    // wrapped the same way.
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
        // The count comes from the sizes at the time of the call, so after a turn or crop the copy
        // follows the new dimensions.
        const int n = preview ? e.m_iWidthPrev * e.m_iHeightPrev : e.m_iWidth * e.m_iHeight;
        return std::vector<short>(m, m + n);
    }
    static std::vector<unsigned short> image(const CExposure& e, bool preview)
    {
        const unsigned short* m = preview ? e.m_pBufferPrev : e.m_pBuffer;
        const int n = preview ? e.m_iWidthPrev * e.m_iHeightPrev : e.m_iWidth * e.m_iHeight;
        // The image buffers are interleaved RGB, hence three values per pixel where the manual
        // maps have one.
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
        // w and h go in as the box and come out as the picture size for a 3000 x 2000 image. A 600
        // x 600 box gives 600 x 400 (factor 0.2 by width), a 600 x 300 box gives 450 x 300 (factor
        // 0.15 by height). Only the case with both sides at or below zero returns false.
        EXPECT_EQ(IExposure::GetScaledSize(w, h, 3000, 2000), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
    CExposure e;
    e.m_iWidth = 3000, e.m_iHeight = 2000, e.m_iWidthPrev = 300, e.m_iHeightPrev = 200;
    int w = 0, h = 0;
    // With a 0 x 0 box the member version answers the natural size, which the preview switch
    // picks: the 300 preview width with the switch on, the 3000 full width once it is off.
    e.GetScaledSize(w, h);
    EXPECT_EQ(w, 300);
    preferences->previewSwitch = false;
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
        // Both slash and backslash count as separators, in any mix, and a bare name comes back
        // unchanged.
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
    // ClearBuffer zeroes the image and automatic maps at both sizes but leaves the manual maps,
    // which still hold fill's index values.
    e->ClearBuffer();
    EXPECT_EQ(e->m_pBuffer[5], 0);
    EXPECT_EQ(e->m_pAWeightMap[5], 0);
    EXPECT_EQ(e->m_pMWeightMap[5], 5);
    EXPECT_EQ(e->m_pMWeightMapPrev[5], 5);
    EXPECT_EQ(e->m_pAWeightMapPrev[5], 0);
    EXPECT_EQ(e->m_pBufferPrev[5], 0);

    // A re-created buffer set keeps the painted maps.
    short* painted = e->m_pMWeightMap;
    // Calling CreateBuffer on an exposure that already has buffers keeps the same manual map
    // allocation and its contents.
    ASSERT_TRUE(e->CreateBuffer());
    EXPECT_EQ(e->m_pMWeightMap, painted);
    EXPECT_EQ(e->m_pMWeightMap[5], 5);

    CExposureBatch b;
    b.m_iWidth = 8, b.m_iHeight = 6, b.m_iWidthPrev = 4, b.m_iHeightPrev = 3;
    // The batch, with the preview switch on, allocates only the preview maps, so its full-size
    // manual map stays null.
    ASSERT_TRUE(b.CreateBuffer());
    EXPECT_EQ(b.m_pMWeightMap, nullptr); // preview switch on: only the preview maps
    // Two rounds show the batch's ClearBuffer zeroes the painted preview weights on each call, not
    // only the first.
    for (int round = 0; round < 2; ++round) {
        b.m_pMWeightMapPrev[2] = 9;
        b.ClearBuffer();
        EXPECT_EQ(b.m_pMWeightMapPrev[2], 0);
    }
}

TEST_F(ExposureBuffers, ScratchIsFreedWithTheLastImageAndGrowsForLargerPictures)
{
    // The instance count and the shared scratch are statics, so this needs every exposure from
    // earlier tests to be destroyed.
    ASSERT_EQ(IExposure::m_uiInstances, 0u);
    {
        auto e = make(20, 10, 10, 5);
        EXPECT_NE(IExposure::sm_pbRGBA, nullptr);
        // The scratch is sized for the first image's full size, 20 x 10 = 200 pixels, not for its
        // 10 x 5 preview.
        EXPECT_EQ(IExposure::sm_uiRGBAPixels, 200u);
        // A histogram larger than the image that allocated the scratch fits all the same.
        std::vector<unsigned short> big(size_t(600) * 500 * 3, 30000);
        // A 600 x 500 histogram needs 300000 scratch pixels, so the scratch must grow to at least
        // that. Afterwards the shared background colour reads 46.
        QPixmap pm = IExposure::CreateHistogram(big.data(), 600, 500, 600, 500, true, true, true, true, false);
        EXPECT_EQ(pm.width(), 600);
        EXPECT_EQ(pm.height(), 500);
        EXPECT_GE(IExposure::sm_uiRGBAPixels, 600u * 500u);
        EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
        EXPECT_EQ(IExposure::m_uiInstances, 1u);
    }
    EXPECT_EQ(IExposure::m_uiInstances, 0u);
    // When the last exposure goes, the scratch is freed and its pointer set to null. The next
    // exposure allocates anew for 7 x 3 = 21 pixels.
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    auto f = make(7, 3, 7, 3);
    EXPECT_EQ(IExposure::sm_uiRGBAPixels, 21u);
}

TEST_F(ExposureBuffers, TurnsMoveImageAndPaintedWeights)
{
    // Rows a b c / d e f, as pixel indices 0..5.
    struct Case { bool (CExposure::*turn)(); int w, h; int order[6]; };
    // Pixels a..f are indices 0..5 of a 3 x 2 image, and order[i] is the old index found at new
    // index i. Rotating right gives the 2 x 3 rows d a / e b / f c, hence 3, 0, 4, 1, 5, 2.
    const Case cases[] = {
        {&CExposure::Flip, 3, 2, {3, 4, 5, 0, 1, 2}},
        {&CExposure::Mirror, 3, 2, {2, 1, 0, 5, 4, 3}},
        {&CExposure::RotateRight, 2, 3, {3, 0, 4, 1, 5, 2}},
        {&CExposure::RotateLeft, 2, 3, {2, 5, 1, 4, 0, 3}},
    };
    for (const Case& c : cases) {
        // The full image and the preview have the same size here, so one expected order serves
        // both buffers and both manual maps.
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
            // A turn moves the manual weights with the pixels but leaves the automatic map exactly
            // as it was.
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
    // Every sequence runs on the same exposure. Each one therefore starts from the previous
    // result, which matches the original only because the previous sequence undid itself.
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
    // Only index 0 holds the manual value 0, so finding 0 at the last index of the first row
    // places the old top-left at the top right.
    EXPECT_EQ(r->m_pMWeightMap[r->m_iWidth - 1], 0);
    EXPECT_EQ(r->m_pMWeightMapPrev[r->m_iWidthPrev - 1], 0);
    auto l = make(7, 5, 4, 3);
    EXPECT_TRUE(l->RotateLeft());
    EXPECT_EQ(l->m_pMWeightMap[(l->m_iHeight - 1) * l->m_iWidth], 0);
    EXPECT_EQ(l->m_pMWeightMapPrev[(l->m_iHeightPrev - 1) * l->m_iWidthPrev], 0);
}

TEST_F(ExposureBuffers, CropCutsTheRectangleAndRebuildsThePreview)
{
    // The preview size setting is global in the core. The fixture sets it back to 1.0 for the next
    // test.
    MP_UI_SetPreviewSize(0.1f); // 400 x 300 has a preview of 365 x 273
    auto e = make(400, 300, 365, 273);
    e->m_pMWeightMap[20 * 400 + 10] = 777;
    unsigned short* automatic = e->m_pAWeightMap;
    const uint16_t a5 = automatic[5];
    unsigned short* oldPrev = e->m_pBufferPrev;
    // This crop keeps x 10..109 and y 20..219, giving 100 x 200. Its first pixel is source index
    // 20 * 400 + 10, so the expected value is 8010 * 3 = 24030.
    e->Resize(10, 20, 110, 220, true);
    EXPECT_EQ(e->m_iWidth, 100);
    EXPECT_EQ(e->m_iHeight, 200);
    EXPECT_EQ(e->m_pBuffer[0], (20 * 400 + 10) * 3);
    // The last kept pixel is source (109, 219), index 87709. Its blue value 263129 wraps to 985,
    // as in fill.
    EXPECT_EQ(e->m_pBuffer[(100 * 200 - 1) * 3 + 2], uint16_t((219 * 400 + 109) * 3 + 2));
    EXPECT_EQ(e->m_pMWeightMap[0], 777);
    EXPECT_EQ(e->m_pAWeightMap, automatic);
    // The full-size automatic map keeps its allocation, and index 5 still holds 1005.
    EXPECT_EQ(e->m_pAWeightMap[5], a5);
    // The preview is the whole cropped image resampled.
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, 100, 200, 0.1f);
    EXPECT_EQ(e->m_iWidthPrev, int(pw));
    EXPECT_EQ(e->m_iHeightPrev, int(ph));
    // The new preview needs fewer pixels than the old 365 x 273, so the existing preview buffers
    // are reused.
    EXPECT_EQ(e->m_pBufferPrev, oldPrev); // smaller: allocations kept
    std::vector<unsigned short> expected(size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 3);
    // The expected preview is the zoom renderer run over the whole cropped 100 x 200 image into
    // the preview size the core calculates.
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
    // For a 40 x 30 image at this setting, the preview is rebuilt at 40 x 30, larger than the 20 x
    // 15 it had before.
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
    // RecalcPreview rebuilds the preview at the size the current setting gives. Its manual weights
    // start at zero, and an automatic preview map is allocated.
    e->RecalcPreview();
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, 400, 300, 0.1f);
    EXPECT_EQ(e->m_iWidthPrev, int(pw));
    EXPECT_EQ(e->m_iHeightPrev, int(ph));
    for (short v : manual(*e, true))
        ASSERT_EQ(v, 0);
    ASSERT_NE(e->m_pAWeightMapPrev, nullptr);
    // Writing the last value of the new size shows the preview buffer holds the whole recalculated
    // size.
    e->m_pBufferPrev[e->m_iWidthPrev * e->m_iHeightPrev * 3 - 1] = 1; // the whole new size is there
}

TEST_F(ExposureBuffers, MissingMemoryGivesFalseAndKeepsTheSizes)
{
    CExposure e;
    // 2^21 x 2^21 pixels at three 16-bit channels is about 24 TB. The allocation fails, and the
    // buffer stays null while the sizes are kept.
    e.m_iWidth = e.m_iHeight = 1 << 21; // 24 TB of pixels
    e.m_iWidthPrev = e.m_iHeightPrev = 10;
    EXPECT_FALSE(e.CreateBuffer());
    EXPECT_EQ(e.m_pBuffer, nullptr);
    EXPECT_EQ(e.m_iWidth, 1 << 21);
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    // Prepare takes the bitmap over even on failure, so the test does not unload b itself.
    EXPECT_FALSE(e.Prepare(b, -1.0f)); // the bitmap is unloaded all the same
    CExposure unsized; // sizes never set
    EXPECT_FALSE(unsized.CreateBuffer());
}

using Picture = std::vector<uint32_t>;

Picture pixels(const QPixmap& p)
{
    // Converted to ARGB32 and read row by row, a pixmap becomes the same layout the core renderers
    // write, so the vectors compare directly.
    const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
    Picture out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y));
    return out;
}

// What the core's renderers make of the given buffers at the pixmap's size.
Picture color(const unsigned short* src, int w, int h, const QPixmap& p, int gamma)
{
    Picture out(size_t(p.width()) * p.height());
    // The renderer fills the pixmap's width and height from the source rectangle 0, 0, w, h, that
    // is, the whole buffer.
    MP_UI_previewColor(src, out.data(), gamma, float(p.width()), float(p.height()), float(p.width()), float(w),
                       float(h), 0.0f, 0.0f, float(w), float(h));
    return out;
}

Picture weightmap(const CExposure& e, bool preview, const QPixmap& p)
{
    const int w = preview ? e.m_iWidthPrev : e.m_iWidth, h = preview ? e.m_iHeightPrev : e.m_iHeight;
    Picture out(size_t(p.width()) * p.height());
    MP_UI_previewWeightmap(preview ? e.m_pAWeightMapPrev : e.m_pAWeightMap,
                           preview ? e.m_pMWeightMapPrev : e.m_pMWeightMap, out.data(), float(p.width()),
                           float(p.height()), float(p.width()), float(w), float(h), 0.0f, 0.0f, float(w), float(h));
    return out;
}

// The weighted picture of e's full-size image with the full-size maps of up to three exposures.
Picture fusion(const CExposure& e, float weight, const CExposure* e1, const CExposure* e2, const CExposure* e3,
               const QPixmap& p)
{
    // A null exposure gives null map pointers, so fewer than three maps can be passed.
    const CExposure* m[3] = {e1, e2, e3};
    const unsigned short* a[3] = {};
    const short* s[3] = {};
    for (int i = 0; i < 3; ++i)
        if (m[i]) {
            a[i] = m[i]->m_pAWeightMap;
            s[i] = m[i]->m_pMWeightMap;
        }
    Picture out(size_t(p.width()) * p.height());
    MP_UI_previewWeightmapFusion(p.width(), p.height(), p.width(), e.m_iWidth, e.m_iHeight, 0.0f, 0.0f,
                                 float(e.m_iWidth), float(e.m_iHeight), e.m_pBuffer, weight, a[0], a[1], a[2], s[0],
                                 s[1], s[2], out.data(), 0);
    return out;
}

// The border colour the core measures on a picture.
std::array<unsigned char, 3> border(const Picture& picture, const QPixmap& p)
{
    std::array<unsigned char, 3> c{};
    MP_UI_GetBorderColorFromBuffer(p.width(), p.height(), picture.data(), &c[0], &c[1], &c[2]);
    return c;
}

std::array<unsigned char, 3> background()
{
    return {IExposure::sm_pbBackgroundColor[0], IExposure::sm_pbBackgroundColor[1],
            IExposure::sm_pbBackgroundColor[2]};
}

TEST_F(ExposureBuffers, PicturesComeFromTheBufferTheirSizeAsksFor)
{
    auto e = make(1200, 900, 600, 450);

    // Natural size by the switch: the background takes the picture's border colour.
    IExposure::sm_pbBackgroundColor[0] = 1;
    // With -1 x -1 the switch picks the size: on, the 600-wide preview. The background is first
    // set to 1 so that its change to the picture's border colour shows.
    QPixmap p = e->CreatePixmap(-1, -1);
    EXPECT_EQ(p.width(), 600);
    const Picture natural = color(e->m_pBufferPrev, 600, 450, p, 0);
    EXPECT_EQ(pixels(p), natural);
    EXPECT_EQ(background(), border(natural, p));
    EXPECT_NE(IExposure::sm_pbBackgroundColor[0], 1);

    // A box below 500 renders the preview whatever the switch, and keeps the background.
    preferences->previewSwitch = false;
    IExposure::sm_pbBackgroundColor[0] = 1;
    // The 200 x 200 box takes the 4:3 aspect, giving 200 x 150. Below the 500 limit the preview is
    // drawn even with the switch off, and the background stays 1.
    p = e->CreatePixmap(200, 200);
    EXPECT_EQ(p.width(), 200);
    EXPECT_EQ(p.height(), 150);
    EXPECT_EQ(pixels(p), color(e->m_pBufferPrev, 600, 450, p, 0));
    EXPECT_NE(pixels(p), color(e->m_pBuffer, 1200, 900, p, 0));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 1);
    p = e->CreatePixmap(800, 800);
    EXPECT_EQ(p.width(), 800);
    EXPECT_EQ(p.height(), 600);
    // An 800 x 800 box, 800 x 600, draws from the full-size buffer.
    EXPECT_EQ(pixels(p), color(e->m_pBuffer, 1200, 900, p, 0));
    EXPECT_NE(pixels(p), color(e->m_pBufferPrev, 600, 450, p, 0));
    // Display gamma needs both the preference and the core's mode.
    const float gammaBefore = MP_UI_GetHDRGammaValue();
    MP_UI_SetHDRGammaValue(0.45f);
    // With the gamma value set, gamma rendering differs from plain rendering. Without that, the
    // three checks below could not tell the two apart.
    ASSERT_NE(color(e->m_pBuffer, 1200, 900, p, 1), color(e->m_pBuffer, 1200, 900, p, 0));
    preferences->displayGamma = true;
    MP_UI_SetDisplayGammaHDRMode(1);
    EXPECT_EQ(pixels(e->CreatePixmap(800, 800)), color(e->m_pBuffer, 1200, 900, p, 1));
    MP_UI_SetDisplayGammaHDRMode(0);
    EXPECT_EQ(pixels(e->CreatePixmap(800, 800)), color(e->m_pBuffer, 1200, 900, p, 0));
    preferences->displayGamma = false;
    MP_UI_SetDisplayGammaHDRMode(1);
    EXPECT_EQ(pixels(e->CreatePixmap(800, 800)), color(e->m_pBuffer, 1200, 900, p, 0));
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetHDRGammaValue(gammaBefore);

    // Weighted pictures take the maps of the size the switch chooses; background 46.
    auto other = make(1200, 900, 600, 450);
    // The other exposure gets automatic and manual maps unlike e's. Swapping the two exposures'
    // positions then changes the fused picture.
    for (int i = 0; i < 1200 * 900; ++i) {
        other->m_pAWeightMap[i] = uint16_t(60000 - i % 50000);
        other->m_pMWeightMap[i] = short(-(i % 300));
    }
    for (int i = 0; i < 600 * 450; ++i)
        other->m_pAWeightMapPrev[i] = uint16_t(60000 - i % 50000);
    // With the switch off, the weighted picture uses the full-size maps, which the fusion helper
    // reads. The background becomes 46.
    p = e->CreatePixmapWeighted(900, 900, 0.25f, e.get(), nullptr, other.get());
    ASSERT_FALSE(p.isNull());
    const Picture weighted = fusion(*e, 0.25f, e.get(), nullptr, other.get(), p);
    EXPECT_EQ(pixels(p), weighted);
    EXPECT_NE(weighted, fusion(*e, 0.25f, other.get(), nullptr, e.get(), p)) << "the maps tell apart";
    EXPECT_NE(weighted, fusion(*e, 0.5f, e.get(), nullptr, other.get(), p)) << "the weight tells apart";
    EXPECT_EQ(background(), (std::array<unsigned char, 3>{46, 46, 46}));

    preferences->previewSwitch = true;
    // With the switch on and a 0 x 0 box, the maps picture takes the 600-wide preview maps, and
    // the background takes its border colour.
    p = e->CreatePixmapFromWeightmap(0, 0);
    EXPECT_EQ(p.width(), 600);
    const Picture maps = weightmap(*e, true, p);
    EXPECT_EQ(pixels(p), maps);
    EXPECT_NE(maps, weightmap(*other, true, p));
    EXPECT_EQ(background(), border(maps, p));
}

} // namespace
