// Geometry of the whole series: turns and mirrors of every exposure with the sizes of
// the series, the exchange of two exposures, and the rebuild of the previews when the
// preview resolution changes (also at the start of a merge).

#include "core/MP_calc.h"
#include "core/MP_calc_settings.h"
#include "engine/exposureseries.h"

#include "listener_support.h"
#include "merge_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// An exposure of w x h with preview pw x ph; with `buffers` its (zeroed) pictures and
// weight maps are allocated.
CExposure* geometryExposure(int w, int h, int pw, int ph, bool buffers)
{
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iWidthPrev = pw;
    e->m_iHeightPrev = ph;
    if (buffers)
        EXPECT_TRUE(e->CreateBuffer());
    return e;
}

void setSeriesSize(CExposureSeries& s, int w, int h, int pw, int ph)
{
    s.m_iWidth = w;
    s.m_iHeight = h;
    s.m_iWidthPrev = pw;
    s.m_iHeightPrev = ph;
}

// Every pixel of the full-size picture numbered: channel 0 = index, 1 = x, 2 = y.
void numberPixels(CExposure* e)
{
    for (int y = 0; y < e->m_iHeight; ++y)
        for (int x = 0; x < e->m_iWidth; ++x) {
            unsigned short* p = e->m_pBuffer + (size_t(y) * e->m_iWidth + x) * 3;
            p[0] = static_cast<unsigned short>(y * e->m_iWidth + x);
            p[1] = static_cast<unsigned short>(x);
            p[2] = static_cast<unsigned short>(y);
        }
}

class SeriesGeometry : public CPlainMergeTest
{
};

} // namespace

TEST_F(SeriesGeometry, RotationsSwapBothSizesAndTurnBack)
{
    // The sizes only (no pictures): 800 x 600 stands for any size, since every turn
    // first probes the memory for its thread count with blocks of the picture's size.
    CExposureSeries s;
    setSeriesSize(s, 800, 600, 200, 150);
    for (int i = 0; i < 3; ++i)
        s.m_vecExposures.append(geometryExposure(800, 600, 200, 150, false));

    EXPECT_TRUE(s.RotateRight());
    EXPECT_EQ(QSize(s.m_iWidth, s.m_iHeight), QSize(600, 800));
    EXPECT_EQ(QSize(s.m_iWidthPrev, s.m_iHeightPrev), QSize(150, 200));
    for (const CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(QSize(e->m_iWidth, e->m_iHeight), QSize(600, 800));
        EXPECT_EQ(QSize(e->m_iWidthPrev, e->m_iHeightPrev), QSize(150, 200));
    }
    EXPECT_TRUE(s.RotateLeft());
    EXPECT_EQ(QSize(s.m_iWidth, s.m_iHeight), QSize(800, 600));
    EXPECT_EQ(QSize(s.m_iWidthPrev, s.m_iHeightPrev), QSize(200, 150));
}

TEST_F(SeriesGeometry, EveryExposureIsTurnedPixelByPixel)
{
    // Where the pixel first at (x, y) of a 7 x 5 picture lands, by hand.
    struct Case
    {
        const char* name;
        bool (CExposureSeries::*turn)();
        int w, h; // size afterwards
        int (*x)(int x, int y);
        int (*y)(int x, int y);
    };
    const Case cases[] = {
        {"right", &CExposureSeries::RotateRight, 5, 7, [](int, int y) { return 4 - y; }, [](int x, int) { return x; }},
        {"left", &CExposureSeries::RotateLeft, 5, 7, [](int, int y) { return y; }, [](int x, int) { return 6 - x; }},
        {"flip", &CExposureSeries::Flip, 7, 5, [](int x, int) { return x; }, [](int, int y) { return 4 - y; }},
        {"mirror", &CExposureSeries::Mirror, 7, 5, [](int x, int) { return 6 - x; }, [](int, int y) { return y; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries s;
        setSeriesSize(s, 7, 5, 7, 5);
        for (int i = 0; i < 2; ++i) {
            s.m_vecExposures.append(geometryExposure(7, 5, 7, 5, true));
            numberPixels(s.m_vecExposures.last());
        }
        ASSERT_TRUE((s.*c.turn)());
        ASSERT_EQ(QSize(s.m_iWidth, s.m_iHeight), QSize(c.w, c.h));
        for (const CExposure* e : s.m_vecExposures) {
            ASSERT_EQ(QSize(e->m_iWidth, e->m_iHeight), QSize(c.w, c.h));
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x) {
                    const unsigned short* p = e->m_pBuffer + (size_t(c.y(x, y)) * c.w + c.x(x, y)) * 3;
                    EXPECT_EQ(p[1], x);
                    EXPECT_EQ(p[2], y);
                }
        }
    }
}

TEST_F(SeriesGeometry, QuarterTurnsMatchPlainLoopsOnOddSizesWithOneOrAllThreads)
{
    // Sizes that leave partial tiles at both edges; three exposures of different
    // contents, so a block handed on from one exposure to the next would show.
    const int w = 131, h = 67, pw = 45, ph = 23;
    const auto value = [](int exposure, int x, int y, int c) {
        return static_cast<unsigned short>((exposure * 7919 + x * 131 + y * 257 + c * 17) * 2654435761u >> 16);
    };
    // The quarter turn by plain loops, pixel by pixel as the turn maps them.
    const auto turned = [](const std::vector<unsigned short>& in, int iw, int ih, int channels, bool right) {
        std::vector<unsigned short> out(in.size());
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x) {
                const int nx = right ? ih - 1 - y : y;
                const int ny = right ? x : iw - 1 - x;
                for (int c = 0; c < channels; ++c)
                    out[(size_t(ny) * ih + nx) * channels + c] = in[(size_t(y) * iw + x) * channels + c];
            }
        return out;
    };
    const int threadsBefore = MP_idealThreadCount;
    for (const int threads : {1, std::max(2, threadsBefore)}) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << (right ? "right" : "left"));
            MP_idealThreadCount = threads;
            CExposureSeries s;
            setSeriesSize(s, w, h, pw, ph);
            struct Before
            {
                std::vector<unsigned short> image, manual, preview, manualPreview, automatic;
            };
            std::vector<Before> before;
            for (int i = 0; i < 3; ++i) {
                CExposure* e = geometryExposure(w, h, pw, ph, true);
                s.m_vecExposures.append(e);
                Before b;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        for (int c = 0; c < 3; ++c)
                            b.image.push_back(value(i, x, y, c));
                        b.manual.push_back(value(i + 10, x, y, 0));
                        b.automatic.push_back(value(i + 20, x, y, 0));
                    }
                for (int y = 0; y < ph; ++y)
                    for (int x = 0; x < pw; ++x) {
                        for (int c = 0; c < 3; ++c)
                            b.preview.push_back(value(i + 30, x, y, c));
                        b.manualPreview.push_back(value(i + 40, x, y, 0));
                    }
                std::memcpy(e->m_pBuffer, b.image.data(), b.image.size() * 2);
                std::memcpy(e->m_pMWeightMap, b.manual.data(), b.manual.size() * 2);
                std::memcpy(e->m_pAWeightMap, b.automatic.data(), b.automatic.size() * 2);
                std::memcpy(e->m_pBufferPrev, b.preview.data(), b.preview.size() * 2);
                std::memcpy(e->m_pMWeightMapPrev, b.manualPreview.data(), b.manualPreview.size() * 2);
                before.push_back(std::move(b));
            }
            ASSERT_TRUE(right ? s.RotateRight() : s.RotateLeft());
            EXPECT_EQ(QSize(s.m_iWidth, s.m_iHeight), QSize(h, w));
            EXPECT_EQ(QSize(s.m_iWidthPrev, s.m_iHeightPrev), QSize(ph, pw));
            for (int i = 0; i < 3; ++i) {
                const CExposure* e = s.m_vecExposures[i];
                const Before& b = before[size_t(i)];
                const auto words = [](const void* p, size_t n) {
                    const auto* u = static_cast<const unsigned short*>(p);
                    return std::vector<unsigned short>(u, u + n);
                };
                EXPECT_EQ(words(e->m_pBuffer, b.image.size()), turned(b.image, w, h, 3, right)) << i;
                EXPECT_EQ(words(e->m_pMWeightMap, b.manual.size()), turned(b.manual, w, h, 1, right)) << i;
                EXPECT_EQ(words(e->m_pBufferPrev, b.preview.size()), turned(b.preview, pw, ph, 3, right)) << i;
                EXPECT_EQ(words(e->m_pMWeightMapPrev, b.manualPreview.size()),
                          turned(b.manualPreview, pw, ph, 1, right))
                    << i;
                // The automatic maps are made anew by the next merge: left as they were.
                EXPECT_EQ(words(e->m_pAWeightMap, b.automatic.size()), b.automatic) << i;
            }
        }
    }
    MP_idealThreadCount = threadsBefore;
}

TEST_F(SeriesGeometry, ExchangeKeepsMasterAndFlagsWithTheirExposures)
{
    CExposureSeries s;
    setSeriesSize(s, 600, 500, 60, 50);
    for (int i = 0; i < 5; ++i)
        s.m_vecExposures.append(geometryExposure(600, 500, 60, 50, false));
    CExposure* second = s.m_vecExposures[2];
    CExposure* third = s.m_vecExposures[3];
    s.m_pMaster = second;
    third->m_bSynthetic = true;
    third->m_bActive = false;
    third->m_fExposureValue = 0.75f;

    s.ExchangeExposures(2, 3);
    EXPECT_EQ(s.m_vecExposures[2], third);
    EXPECT_EQ(s.m_vecExposures[3], second);
    EXPECT_EQ(s.m_pMaster, second);
    EXPECT_TRUE(third->m_bSynthetic);
    EXPECT_FALSE(third->m_bActive);
    EXPECT_EQ(third->m_fExposureValue, 0.75f);
    EXPECT_FALSE(second->m_bSynthetic);
    EXPECT_TRUE(second->m_bActive);

    // Positions outside the list change nothing.
    const QVector<CExposure*> before = s.m_vecExposures;
    s.ExchangeExposures(4, 5);
    s.ExchangeExposures(-1, 0);
    EXPECT_EQ(s.m_vecExposures, before);
}

TEST_F(SeriesGeometry, PreviewsAreRebuiltOnlyWhenTheirResolutionChanges)
{
    TestSeriesListener listener;
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetPreviewSize(0.1f);
    CExposureSeries s;
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, 1000.0f, 600.0f, 0.1f);
    setSeriesSize(s, 1000, 600, int(pw), int(ph));
    for (int i = 0; i < 2; ++i) {
        CExposure* e = geometryExposure(1000, 600, int(pw), int(ph), true);
        // A flat picture: its preview is the same level everywhere.
        for (size_t k = 0; k < size_t(1000) * 600 * 3; ++k)
            e->m_pBuffer[k] = static_cast<unsigned short>(10000 * (i + 1));
        s.m_vecExposures.append(e);
    }
    const unsigned short* preview = s.m_vecExposures[0]->m_pBufferPrev;

    // Unchanged resolution: nothing is rebuilt (the preview stays zeroed).
    EXPECT_FALSE(s.RecalcPreviewSeries());
    EXPECT_EQ(s.m_vecExposures[0]->m_pBufferPrev, preview);
    EXPECT_EQ(preview[0], 0);

    // A larger preview budget: new previews, scaled from the full-size pictures.
    MP_UI_SetPreviewSize(0.3f);
    float npw = 0, nph = 0;
    MP_UI_calcPreviewResolution(&npw, &nph, nullptr, 1000.0f, 600.0f, 0.3f);
    ASSERT_NE(int(npw), int(pw));
    EXPECT_TRUE(s.RecalcPreviewSeries());
    EXPECT_EQ(QSize(s.m_iWidthPrev, s.m_iHeightPrev), QSize(int(npw), int(nph)));
    for (int i = 0; i < 2; ++i) {
        const CExposure* e = s.m_vecExposures[i];
        EXPECT_EQ(QSize(e->m_iWidthPrev, e->m_iHeightPrev), QSize(int(npw), int(nph)));
        const size_t n = size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 3;
        EXPECT_NEAR(e->m_pBufferPrev[0], 10000 * (i + 1), 1);
        EXPECT_NEAR(e->m_pBufferPrev[n / 2], 10000 * (i + 1), 1);
        EXPECT_NEAR(e->m_pBufferPrev[n - 1], 10000 * (i + 1), 1);
    }

    // An exposure without its full-size picture: nothing changes.
    MP_UI_SetPreviewSize(0.1f);
    free(s.m_vecExposures[1]->m_pBuffer);
    s.m_vecExposures[1]->m_pBuffer = nullptr;
    EXPECT_FALSE(s.RecalcPreviewSeries());
    EXPECT_EQ(QSize(s.m_iWidthPrev, s.m_iHeightPrev), QSize(int(npw), int(nph)));
}

TEST_F(SeriesGeometry, PreviewSizeFollowsThePictureAreaInScaleMode)
{
    TestSeriesListener listener;
    MP_UI_SetPreviewSize(0.1f);
    CExposureSeries s;
    setSeriesSize(s, 2000, 1500, 365, 273);
    s.m_vecExposures.append(geometryExposure(2000, 1500, 365, 273, true));

    // An area not larger than 150 in both directions is not followed.
    MP_UI_SetPreviewScaleMode(1);
    listener.previewArea = QSize(150, 800);
    s.RecalcPreviewSeries();
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 0.1f);

    // 1010 x 760: the size shrinks by 0.1 % steps until it fits 10 pixels inside.
    struct Case
    {
        int scaleMode;
        QSize area;
    };
    for (const Case& c : {Case{1, QSize(1010, 760)}, Case{2, QSize(1910, 1400)}}) {
        MP_UI_SetPreviewSize(0.1f);
        MP_UI_SetPreviewScaleMode(c.scaleMode);
        listener.previewArea = c.area;
        float w = 2000.0f, h = 1500.0f;
        do {
            w *= 0.999f;
            h *= 0.999f;
        } while (!(int(w) < c.area.width() - 10 && int(h) < c.area.height() - 10));
        float expected = float((int(h) / c.scaleMode) * (int(w) / c.scaleMode)) / 1000000.0f;
        expected = expected < 0.3f ? 0.3f : (expected > 2.5f ? 2.5f : expected);
        EXPECT_TRUE(s.RecalcPreviewSeries());
        EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), expected);
    }
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetPreviewSize(0.1f);
}
