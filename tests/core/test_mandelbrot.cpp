// The Mandelbrot effect: worked values of its picture, the full path with mask
// and blend mode, and the same bytes for every thread count.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QThread>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

const int kSize = 250;

std::unique_ptr<MP_Params> defaultBlock()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][0] = 0.0241f;
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = 0.5f;
    p->p[4][3] = 0.7f;
    p->p[4][4] = 0.7f;
    p->p[5][1] = 100.0f;
    return p;
}

std::vector<uint16_t> render(MP_Params* p, int w = kSize, int h = kSize, std::vector<uint16_t> src = {})
{
    if (src.empty())
        src.assign(size_t(w) * h * 3, 0);
    std::vector<uint16_t> dst(src.size(), 0xdead);
    EXPECT_EQ(MP_calcPixelMandelbrot(w, h, src.data(), dst.data(), 6, 6, p), 0);
    return dst;
}

const uint16_t* pixel(const std::vector<uint16_t>& pic, int x, int y, int w = kSize)
{
    return pic.data() + (size_t(y) * w + x) * 3;
}
bool isBlack(const uint16_t* px) { return px[0] == 0 && px[1] == 0 && px[2] == 0; }

// A gradient picture with every channel value of interest somewhere in it.
std::vector<uint16_t> gradient(int w, int h)
{
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = uint16_t((i * 2654435761u) >> 7);
    return pic;
}

class Mandelbrot : public testing::Test
{
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
    void TearDown() override { MP_geometryFreeBuffers(); }
};

} // namespace

TEST_F(Mandelbrot, DefaultsShowTheWholeSet)
{
    auto p = defaultBlock();
    const std::vector<uint16_t> pic = render(p.get());
    // Corner (-2.3, -1.3) escapes after one iteration: value 1 - (1/256 + 0.5),
    // hue (0.501, 0.701, 0.701) divided by its largest channel.
    const uint16_t* corner = pixel(pic, 0, 0);
    EXPECT_EQ(corner[0], 23235);
    EXPECT_EQ(corner[1], 32511);
    EXPECT_EQ(corner[2], 32511);
    // Centre (-0.65, 0) lies in the set: black.
    EXPECT_TRUE(isBlack(pixel(pic, 125, 125)));
    EXPECT_TRUE(isBlack(pixel(pic, 100, 125))); // (-0.99, 0) on the real axis

    // I = int(0.0241 x 9984 + 16) = 256. Escape counts of single-precision
    // iteration worked out beside the code: points escaping before 256 steps are
    // coloured by their count, points escaping later are counted as inside.
    struct Escape
    {
        int x, y, k;
    };
    const Escape early[] = {{166, 39, 161}, {164, 41, 170}, {162, 45, 206}, {170, 46, 204},
                            {158, 50, 191}, {172, 52, 231}, {159, 47, 250}, {154, 63, 231}};
    const Escape late[] = {{164, 43, 318}, {170, 47, 359}, {155, 63, 262},
                           {175, 63, 660}, {181, 66, 405}, {193, 71, 435}};
    for (const Escape& q : early) {
        const float u = float(q.k) * 0.00390625f + 0.5f;
        const float value = 1.0f - (u <= 1.0f ? u : 2.0f - u);
        EXPECT_EQ(pixel(pic, q.x, q.y)[1], int(65535.0f * value)) << q.x << "," << q.y; // green: hue 1
    }
    for (const Escape& q : late)
        EXPECT_TRUE(isBlack(pixel(pic, q.x, q.y))) << q.x << "," << q.y;

    p = defaultBlock();
    p->p[0][0] = 0.01f; // I = 115
    const std::vector<uint16_t> shallow = render(p.get());
    for (const Escape& q : early)
        EXPECT_TRUE(isBlack(pixel(shallow, q.x, q.y)));
    p = defaultBlock();
    p->p[0][0] = 0.1f; // I = 1014
    const std::vector<uint16_t> deep = render(p.get());
    for (const Escape& q : late)
        EXPECT_FALSE(isBlack(pixel(deep, q.x, q.y)));
}

TEST_F(Mandelbrot, BlackHueGivesGreyBands)
{
    auto p = defaultBlock();
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.0f;
    const std::vector<uint16_t> pic = render(p.get());
    std::set<uint16_t> levels;
    for (size_t i = 0; i < pic.size(); i += 3) {
        ASSERT_EQ(pic[i], pic[i + 1]);
        ASSERT_EQ(pic[i], pic[i + 2]);
        levels.insert(pic[i]);
    }
    EXPECT_GT(levels.size(), 10u);
    EXPECT_EQ(pixel(pic, 0, 0)[0], 32511);
}

TEST_F(Mandelbrot, StartUpRendersTheOverviewPicture)
{
    MP_UI_Init("", 3);
    const std::vector<uint16_t> pic(MP_pic_mandelbrot, MP_pic_mandelbrot + kSize * kSize * 3);
    auto p = defaultBlock();
    EXPECT_EQ(pic, render(p.get()));
    EXPECT_EQ(pixel(pic, 0, 0)[0], 23235);
    MP_UI_Release();
    EXPECT_EQ(MP_geo_lineaddsize, 0);
}

TEST_F(Mandelbrot, MaskKeepsSourceOutsideItsShapes)
{
    const int w = 120, h = 90;
    std::vector<uint16_t> src = gradient(w, h);
    src[0] = 257; // read and written back one lower
    src[1] = 256;
    src[2] = 0;
    auto p = defaultBlock();
    float* rec = p->p[6];
    const float shape[8] = {1, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    memcpy(rec, shape, sizeof shape);
    const std::vector<uint16_t> masked = render(p.get(), w, h, src);
    EXPECT_EQ(p->geometry_needed, 1);
    EXPECT_EQ(pixel(masked, 0, 0, w)[0], 256);
    EXPECT_EQ(pixel(masked, 0, 0, w)[1], 256);
    EXPECT_EQ(pixel(masked, 0, 0, w)[2], 0);
    const uint16_t corner = pixel(src, w - 1, h - 1, w)[0];
    EXPECT_EQ(pixel(masked, w - 1, h - 1, w)[0], int(float(corner) * 1.5259022e-05f * 65535.0f));
    // Inside, the hard shape gives the effect itself: the centre of the set is black.
    auto plain = defaultBlock();
    const std::vector<uint16_t> effect = render(plain.get(), w, h, src);
    EXPECT_TRUE(isBlack(pixel(masked, 60, 45, w)));
    for (int c = 0; c < 3; ++c) // near the centre the soft edge leaves at most 1/10000 of the source
        EXPECT_NEAR(pixel(masked, 57, 45, w)[c], pixel(effect, 57, 45, w)[c], 8);
}

TEST_F(Mandelbrot, LayerModeAndOpacityApply)
{
    const int w = 80, h = 60;
    const std::vector<uint16_t> src = gradient(w, h);
    auto p = defaultBlock();
    const std::vector<uint16_t> effect = render(p.get(), w, h, src);

    p = defaultBlock();
    p->p[5][1] = 0.0f; // opacity 0: the source through the float conversion
    const std::vector<uint16_t> none = render(p.get(), w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(none[i], int(float(src[i]) * 1.5259022e-05f * 65535.0f));

    p = defaultBlock();
    p->p[5][0] = 2.7f; // darken: never brighter than the source or the effect
    const std::vector<uint16_t> dark = render(p.get(), w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(dark[i], std::min(src[i], effect[i]) + 1);
}

TEST_F(Mandelbrot, SameBytesForEveryThreadCount)
{
    const int w = 333, h = 517; // several chunks for small thread counts, ragged ranges
    const std::vector<uint16_t> src = gradient(w, h);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full path" : "reduced path");
        std::vector<uint16_t> reference;
        for (int n : {1, 3, QThread::idealThreadCount()}) {
            MP_UI_SetIdealThreadCount(n);
            auto p = defaultBlock();
            p->p[1][0] = 0.002f;
            if (full) {
                p->p[5][0] = 13.0f;
                p->p[5][1] = 70.0f;
                const float a[8] = {1, 0.3f, 0.4f, 0.2f, 0.7f, 0.9f, 0.4f, 0.5f};
                const float b[8] = {2, 0.1f, 0.1f, 0.5f, 0.3f, 0.6f, 0.45f, 0.5f};
                memcpy(p->p[6] + 8 * 4, a, sizeof a);
                memcpy(p->p[6] + 8 * 30, b, sizeof b);
            }
            const std::vector<uint16_t> out = render(p.get(), w, h, src);
            if (reference.empty())
                reference = out;
            else
                EXPECT_EQ(out, reference) << n << " threads";
        }
    }
    MP_UI_SetIdealThreadCount(3);
}

TEST_F(Mandelbrot, RunsByNameThroughTheDispatcher)
{
    auto p = defaultBlock();
    const std::vector<uint16_t> direct = render(p.get(), 64, 48);
    std::vector<uint16_t> pic(size_t(64) * 48 * 3, 0);
    p = defaultBlock();
    const int result =
        MP_UI_executeKernel("MP_calcPixelMandelbrot", 64, 48, pic.data(), pic.data(), 6, 6, p.get(), 5, 0.0f, 1.0f);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(pic, direct); // in place, as the effect chain runs it
}
