// Histogram equalisation of a whole series: each exposure's full-size image is
// equalised in place as the kernel does it, and its preview is rebuilt from it.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Pixels = std::vector<unsigned short>;

Pixels copyOf(const unsigned short* p, int w, int h) { return Pixels(p, p + size_t(w) * size_t(h) * 3); }

// A w x h exposure with a preview of a quarter of its sides. Its levels crowd the
// dark end (brightness grows with the square of x), scaled by gain, in a colour
// cast so that the luminance weights matter, with a little noise.
CExposure* crowdedDark(int w, int h, float gain, uint32_t seed)
{
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iWidthPrev = w / 4;
    e->m_iHeightPrev = h / 4;
    EXPECT_TRUE(e->CreateBuffer());
    uint32_t r = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            r = r * 1664525u + 1013904223u;
            const float t = float(x) / float(w);
            const float v = gain * (0.05f + 0.9f * t * t) + float(r >> 24) * (1.0f / 8192.0f);
            const float rgb[3] = {v, 0.8f * v + 0.1f * float(y) / float(h), 0.5f * v};
            unsigned short* px = e->m_pBuffer + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                px[c] = (unsigned short)std::lround(std::fmin(1.0f, rgb[c]) * 65535.0f);
        }
    return e;
}

// What equalising one full-size image comes to: the kernel called directly on a copy
// with the block the series builds for it.
Pixels equalisedCopy(const unsigned short* full, int w, int h)
{
    Pixels out = copyOf(full, w, h);
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    MP_UI_GetMinMaxLuminance(out.data(), &p->lummin, &p->lummax, float(w), float(h));
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f;
    p->p[1][1] = 100.0f;
    EXPECT_EQ(MP_calcPixelHistogramEqualize(w, h, out.data(), out.data(), 6, 6, p.get()), 0);
    return out;
}

Pixels previewOf(const Pixels& full, int w, int h, int pw, int ph)
{
    Pixels out(size_t(pw) * size_t(ph) * 3);
    MP_UI_zoomPreviewPicture(full.data(), out.data(), 0, 0, 0, 0, float(pw), float(ph), float(pw), float(w), float(h),
                             0.0f, 0.0f, float(w), float(h));
    return out;
}

class SeriesToneSpread : public ::testing::Test
{
protected:
    float lum[3] = {};
    int threads = 0;
    void SetUp() override
    {
        MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetLuminanzConvRGB(0.5f, 0.35f, 0.15f);
    }
    void TearDown() override
    {
        MP_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
        MP_UI_SetIdealThreadCount(threads);
    }
};

TEST_F(SeriesToneSpread, EveryExposureIsEqualisedInPlaceAndItsPreviewRebuilt)
{
    const int w = 403, h = 301;
    const float gains[] = {0.25f, 0.5f, 0.9f};
    std::vector<Pixels> first;
    for (int n : {1, 3, 8}) {
        SCOPED_TRACE(n);
        MP_UI_SetIdealThreadCount(n);
        CExposureSeries s;
        s.m_iWidth = w;
        s.m_iHeight = h;
        std::vector<Pixels> expectedFull, expectedPrev;
        for (int i = 0; i < 3; ++i) {
            CExposure* e = crowdedDark(w, h, gains[i], 17u + unsigned(i));
            e->m_bSynthetic = i == 2; // a synthetic exposure is equalised as well
            s.m_vecExposures.append(e);
            const Pixels before = copyOf(e->m_pBuffer, w, h);
            expectedFull.push_back(equalisedCopy(e->m_pBuffer, w, h));
            ASSERT_NE(expectedFull.back(), before); // the picture does change
            expectedPrev.push_back(previewOf(expectedFull.back(), w, h, e->m_iWidthPrev, e->m_iHeightPrev));
        }
        const unsigned short* buffer0 = s.m_vecExposures[0]->m_pBuffer;

        s.OptimizeBWPoint();

        EXPECT_EQ(s.m_vecExposures[0]->m_pBuffer, buffer0); // in place
        std::vector<Pixels> results;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CExposure* e = s.m_vecExposures[i];
            const Pixels full = copyOf(e->m_pBuffer, w, h);
            EXPECT_EQ(full, expectedFull[i]);
            EXPECT_EQ(copyOf(e->m_pBufferPrev, e->m_iWidthPrev, e->m_iHeightPrev), expectedPrev[i]);
            results.push_back(full);
        }
        // The same pictures for every thread count.
        if (first.empty())
            first = results;
        else
            EXPECT_EQ(results, first);
    }
}

TEST_F(SeriesToneSpread, ExposuresWithoutTheirFullSizeImageAreLeftAlone)
{
    const int w = 240, h = 160;
    CExposureSeries s;
    s.m_iWidth = w;
    s.m_iHeight = h;
    CExposure* kept = crowdedDark(w, h, 0.4f, 5u);
    CExposure* previewOnly = crowdedDark(w, h, 0.4f, 6u);
    const Pixels prev = previewOf(copyOf(previewOnly->m_pBuffer, w, h), w, h, w / 4, h / 4);
    std::memcpy(previewOnly->m_pBufferPrev, prev.data(), prev.size() * sizeof(unsigned short));
    free(previewOnly->m_pBuffer);
    previewOnly->m_pBuffer = nullptr;
    s.m_vecExposures = {previewOnly, kept};
    const Pixels expected = equalisedCopy(kept->m_pBuffer, w, h);

    s.OptimizeBWPoint();

    EXPECT_EQ(previewOnly->m_pBuffer, nullptr);
    EXPECT_EQ(copyOf(previewOnly->m_pBufferPrev, w / 4, h / 4), prev);
    EXPECT_EQ(copyOf(kept->m_pBuffer, w, h), expected);

    CExposureSeries empty;
    empty.OptimizeBWPoint(); // nothing to do
    EXPECT_TRUE(empty.m_vecExposures.isEmpty());
}

} // namespace
