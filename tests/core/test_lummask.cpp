// Luminance-mask pre-passes: luminance picture, detail measure, minimum and maximum,
// normalisation and inversion.

#include "prims_support.h"

namespace {

class LumMask : public prims::CoreTest
{
protected:
    MP_Params params{};
    MP_LumMaskTaskVars vars{};
    std::vector<uint16_t> mask;

    void SetUp() override
    {
        params.lumr = 0.25f;
        params.lumg = 0.5f;
        params.lumb = 0.25f;
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        prims::CoreTest::TearDown();
    }
    std::vector<uint16_t> detail(std::vector<uint16_t>& lumPicture, int W, int H, float q, float e, float h)
    {
        mask.assign(size_t(W) * H, 1);
        vars.width = W;
        vars.height = H;
        vars.lumPicture = lumPicture.data();
        vars.mask = mask.data();
        vars.q = q;
        vars.e = e;
        vars.h = h;
        MP_RunRowPass(MP_TaskPreDetf323x3_calcPixelMask, MP_TaskParams(&params, &vars), H);
        return mask;
    }
};

TEST_F(LumMask, FlatPictureGivesTheWorkedDetailValues)
{
    struct Case
    {
        int level;
        float q, e, h;
        int value;
    } cases[] = {
        {20000, 1.0f, 0.0f, 1.0f, 64635}, {20000, 0.0f, 0.0f, 1.0f, 41},   {40000, 0.0f, 0.5f, 1.0f, 7273},
        {1000, 0.0f, -0.5f, 1.0f, 41 + 31767}, {20000, 0.0f, 0.0f, -1.0f, 65494}, {40000, 0.0f, 0.0f, 1.0f, 41},
        {65535, 0.0f, 20.0f, 1.0f, 65535},
    };
    const int W = 6, H = 5;
    for (const Case& c : cases) {
        std::vector<uint16_t> L(W * H, uint16_t(c.level));
        for (uint16_t v : detail(L, W, H, c.q, c.e, c.h))
            ASSERT_EQ(v, c.value) << "level " << c.level << " q " << c.q << " e " << c.e << " h " << c.h;
    }
}

// Without panorama mode the first column ignores the last; with it the last column
// of its row and of the neighbouring rows take part.
TEST_F(LumMask, BorderColumnsWrapOnlyInPanoramaMode)
{
    const int W = 6, H = 4;
    auto L = prims::randomPicture<uint16_t>(W * H, 13, 10000, 50000);
    auto changed = L;
    changed[0 * W + W - 1] = 65535;
    changed[1 * W + W - 1] = 0;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const auto a = detail(L, W, H, 0.3f, 0.0f, 1.0f);
        const auto b = detail(changed, W, H, 0.3f, 0.0f, 1.0f);
        if (panorama)
            EXPECT_NE(a[0], b[0]);
        else
            EXPECT_EQ(a[0], b[0]);
        EXPECT_EQ(a[3 * W], b[3 * W]); // two rows away: never a neighbour
    }
}

TEST_F(LumMask, OneRowPictureRepeatsItsRowAboveAndBelow)
{
    const int W = 7;
    auto row = prims::randomPicture<uint16_t>(W, 14);
    std::vector<uint16_t> three;
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), row.begin(), row.end());
    const auto one = detail(row, W, 1, 0.4f, 0.2f, 1.0f);
    const auto mid = detail(three, W, 3, 0.4f, 0.2f, 1.0f);
    for (int x = 1; x < W - 1; ++x)
        EXPECT_EQ(one[x], mid[W + x]) << x;
}

TEST_F(LumMask, NormalisationStretchesTheNonZeroRange)
{
    struct Case
    {
        std::vector<uint16_t> in;
        std::vector<uint16_t> out;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{500, 500, 0, 500}, {0, 0, 0, 0}},
        {{100, 300, 0, 200}, {0, 65532, 0, 4 * (100 * 16383 / 200)}},
        {{1, 65535, 32768, 3}, {0, 65532, 4 * (32767 * 16383 / 65534), 0}},
    };
    for (const Case& c : cases) {
        mask = c.in;
        vars.width = 2;
        vars.height = 2;
        vars.mask = mask.data();
        MP_RunMaskMinMaxPass(&vars, &params);
        MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(&params, &vars), 2);
        EXPECT_EQ(mask, c.out);
    }
    mask = {0, 0, 0, 0};
    MP_RunMaskMinMaxPass(&vars, &params);
    EXPECT_EQ(vars.min, 65535);
    EXPECT_EQ(vars.max, 0);
    MP_RunRowPass(MP_TaskPreDetInvert_calcPixelMask, MP_TaskParams(&params, &vars), 2);
    EXPECT_EQ(mask, (std::vector<uint16_t>{65535, 65535, 65535, 65535}));
}

TEST_F(LumMask, LuminancePictureFromWeightsOrColourMap)
{
    const std::vector<uint16_t> src = {40000, 40000, 40000, 65535, 0, 0};
    const std::vector<uint16_t> map = {10922, 10922, 10922, 32766, 0, 0};
    std::vector<uint16_t> L(2, 1);
    vars.width = 2;
    vars.height = 1;
    vars.lumSource = src.data();
    vars.lumPicture = L.data();
    vars.colourMap = map.data();
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), 1);
    EXPECT_EQ(L, (std::vector<uint16_t>{40000, 16383})); // mode 0: the weights
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), 1);
    EXPECT_EQ(L, (std::vector<uint16_t>{uint16_t((40000 * 32766) >> 15), uint16_t((65535 * 32766) >> 15)}));
}

TEST_F(LumMask, PassesGiveTheSameBytesOnAnyThreadCount)
{
    const int W = 31;
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    prims::expectSameForThreadCounts([&](int h) {
        const auto src = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        const auto map = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h) + 1, 0, 10922);
        std::vector<uint16_t> L(size_t(W) * h);
        vars.width = W;
        vars.height = h;
        vars.lumSource = src.data();
        vars.colourMap = map.data();
        vars.lumPicture = L.data();
        MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(&params, &vars), h);
        auto m = detail(L, W, h, 0.6f, -0.3f, -1.0f);
        MP_RunMaskMinMaxPass(&vars, &params);
        MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(&params, &vars), h);
        MP_RunRowPass(MP_TaskPreDetInvert_calcPixelMask, MP_TaskParams(&params, &vars), h);
        m.insert(m.end(), mask.begin(), mask.end());
        m.insert(m.end(), L.begin(), L.end());
        return m;
    });
}

} // namespace
