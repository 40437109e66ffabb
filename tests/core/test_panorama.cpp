// The panorama projection: where the view looks, the seam and the poles rendered
// per pixel, the zoom, the same bytes on any number of cores.
//
// The source is coordinate-coded: each texel names its own column and row in its
// high bytes, so a rendered view pixel tells which texel it shows. The expected
// texels come from a plain double-precision projection written here.

#include "core_fixture.h"

#include "core/MP_calc_panorama.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const int kPanoW = 512;
const int kPanoH = 256;

// High bytes: red = column & 255, green = row, blue = column >> 8; low bytes 0x80.
std::vector<uint16_t> panoramaCodedSource()
{
    std::vector<uint16_t> p(size_t(kPanoW) * kPanoH * 3);
    for (int y = 0; y < kPanoH; ++y)
        for (int x = 0; x < kPanoW; ++x) {
            uint16_t* t = &p[(size_t(y) * kPanoW + x) * 3];
            t[0] = uint16_t(((x & 255) << 8) | 0x80);
            t[1] = uint16_t((y << 8) | 0x80);
            t[2] = uint16_t(((x >> 8) << 8) | 0x80);
        }
    return p;
}

struct PanoTexel
{
    int col, row;
};

PanoTexel panoramaDecode(uint32_t word)
{
    return {int((word >> 16) & 255) + 256 * int(word & 255), int((word >> 8) & 255)};
}

// The projection in double precision: the corner directions turned by yaw and
// pitch, bilinear across the view, then longitude and latitude.
struct PanoRef
{
    int vw, vh;
    double c[4][3]; // TL, TR, BL, BR

    PanoRef(int viewWidth, int viewHeight, double yaw, double pitch, double zoom) : vw(viewWidth), vh(viewHeight)
    {
        const double sy = std::sin(yaw), cy = std::cos(yaw), sp = std::sin(pitch), cp = std::cos(pitch);
        const double corner[4][2] = {{-1 / zoom, -0.5 / zoom}, {1 / zoom, -0.5 / zoom}, {-1 / zoom, 0.5 / zoom},
                                     {1 / zoom, 0.5 / zoom}};
        for (int k = 0; k < 4; ++k) {
            const double x = corner[k][0], y = corner[k][1], z = 0.7;
            c[k][0] = cy * x + sy * sp * y - sy * cp * z;
            c[k][1] = -cp * y - sp * z;
            c[k][2] = sy * x - cy * sp * y + cy * cp * z;
        }
    }
    // Source column and row (unwrapped) of view position (x, y).
    void position(double x, double y, double* s, double* t) const
    {
        const double u = x / vw, v = y / vh;
        double d[3];
        for (int i = 0; i < 3; ++i) {
            const double left = c[0][i] + v * (c[2][i] - c[0][i]);
            const double right = c[1][i] + v * (c[3][i] - c[1][i]);
            d[i] = left + u * (right - left);
        }
        const double lambda = std::atan2(d[2], d[0]);
        const double phi = std::asin(d[1] / std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
        *s = kPanoW * (0.5 - lambda / (2.0 * M_PI));
        *t = kPanoH * (0.5 - phi / M_PI);
    }
};

int panoramaColumnDistance(int a, int b)
{
    const int d = std::abs(a - b) % kPanoW;
    return d < kPanoW - d ? d : kPanoW - d;
}

std::vector<uint32_t> renderPanorama(bool exact, int vw, int vh, const std::vector<uint16_t>& src, float yaw,
                                     float pitch, float zoom)
{
    std::vector<uint32_t> dst(size_t(vw) * vh, 0x12345678u);
    (exact ? MP_MT_CalcPanoramaViewExact : MP_MT_CalcPanoramaView)(vw, vh, vw, kPanoW, kPanoH, src.data(), yaw,
                                                                    pitch, zoom, dst.data());
    return dst;
}

// Which blocks the reference clearly puts on the seam (corner columns spread over
// more than 0.6 W) or near a pole (a corner row within 4 % of an edge).
struct PanoBlockKind
{
    bool seam, pole;
};

PanoBlockKind panoramaBlockKind(const PanoRef& ref, int c0, int r0, int B)
{
    double smin = 1e9, smax = -1e9;
    bool pole = false;
    for (int k = 0; k < 4; ++k) {
        double s, t;
        ref.position(c0 + (k & 1) * B, r0 + (k >> 1) * B, &s, &t);
        smin = std::min(smin, s);
        smax = std::max(smax, s);
        pole = pole || t < 0.04 * kPanoH || t > 0.96 * kPanoH;
    }
    return {smax - smin > 0.6 * kPanoW, pole};
}

class PanoramaProjection : public ::testing::Test
{
protected:
    void SetUp() override { startCore(); }
    const std::vector<uint16_t> src = panoramaCodedSource();
};

} // namespace

TEST_F(PanoramaProjection, LooksAlongTheQuarterColumnAtYawAndPitchZero)
{
    // Yaw 0, pitch 0 looks along +Z: column W/2 - W atan2(1, 0) / 2 pi = W/4, row H/2.
    for (const int vw : {256, 1664}) {
        const int vh = vw / 2;
        const auto view = renderPanorama(false, vw, vh, src, 0.0f, 0.0f, 1.0f);
        const PanoTexel centre = panoramaDecode(view[size_t(vh / 2) * vw + vw / 2]);
        EXPECT_NEAR(centre.col, kPanoW / 4, 1) << vw;
        EXPECT_NEAR(centre.row, kPanoH / 2, 1) << vw;
    }
}

TEST_F(PanoramaProjection, ZoomHalvesTheCornerOffsets)
{
    // The top-left view pixel looks along (-1/z, -0.5/z, 0.7): worked by hand for
    // W = 512, H = 256: zoom 1 gives column 49.77, row 96.32; zoom 2 column 77.46,
    // row 104.95, nearer to the centre (128, 128).
    struct Case
    {
        float zoom;
        int col, row;
    } cases[] = {{1.0f, 49, 96}, {2.0f, 77, 104}};
    for (const Case& k : cases) {
        const auto view = renderPanorama(false, 256, 128, src, 0.0f, 0.0f, k.zoom);
        const PanoTexel corner = panoramaDecode(view[0]);
        EXPECT_EQ(corner.col, k.col) << k.zoom;
        EXPECT_EQ(corner.row, k.row) << k.zoom;
    }
}

TEST_F(PanoramaProjection, SeamAndPoleBlocksAreThePerPixelPathAndTheRestFollowsIt)
{
    struct Case
    {
        const char* name;
        int vw;
        float yaw, pitch, zoom;
        int poleRow; // the texel row at the view centre, -1: not a pole view
    } cases[] = {
        {"seam through the centre", 512, 1.5707963f, 0.0f, 1.0f, -1},
        {"seam, wide view (32-pixel blocks)", 1664, 1.5707963f, 0.2f, 1.0f, -1},
        {"seam near the right edge, zoomed", 512, 2.0f, -0.3f, 2.0f, -1},
        {"nadir", 512, 0.4f, 1.5707963f, 1.0f, kPanoH - 1},
        {"zenith", 512, -1.2f, -1.5707963f, 1.0f, 0},
        {"zenith, wide view", 1664, 0.0f, -1.5707963f, 1.3f, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int vw = k.vw, vh = vw / 2, B = vw > 1599 ? 32 : 16;
        const auto blocks = renderPanorama(false, vw, vh, src, k.yaw, k.pitch, k.zoom);
        const auto exact = renderPanorama(true, vw, vh, src, k.yaw, k.pitch, k.zoom);
        const PanoRef ref(vw, vh, k.yaw, k.pitch, k.zoom);
        if (k.poleRow >= 0)
            EXPECT_EQ(panoramaDecode(blocks[size_t(vh / 2) * vw + vw / 2]).row, k.poleRow);

        int seamBlocks = 0, poleBlocks = 0, worstExact = 0, worstBlocks = 0; // texels
        for (int r0 = 0; r0 < vh; r0 += B)
            for (int c0 = 0; c0 < vw; c0 += B) {
                const PanoBlockKind kind = panoramaBlockKind(ref, c0, r0, B);
                seamBlocks += kind.seam;
                poleBlocks += kind.pole;
                for (int r = r0; r < r0 + B; ++r)
                    for (int c = c0; c < c0 + B; ++c) {
                        const size_t i = size_t(r) * vw + c;
                        if (kind.seam || kind.pole)
                            ASSERT_EQ(blocks[i], exact[i]) << "block at " << c0 << "," << r0;
                        double s, t;
                        ref.position(c, r, &s, &t);
                        const int row = std::min(kPanoH - 1, int(std::floor(t)));
                        const int col = int(std::floor(s)) % kPanoW;
                        const PanoTexel e = panoramaDecode(exact[i]), b = panoramaDecode(blocks[i]);
                        // The column means nothing within two rows of a pole; elsewhere
                        // a column step spans cos(latitude) texels of arc on the sphere.
                        const bool colKnown = row >= 2 && row <= kPanoH - 3;
                        const double arc = std::cos(M_PI * (0.5 - (row + 0.5) / kPanoH));
                        worstExact = std::max({worstExact, std::abs(e.row - row),
                                               colKnown ? panoramaColumnDistance(e.col, col) : 0});
                        worstBlocks = std::max(
                            {worstBlocks, std::abs(b.row - row),
                             colKnown ? int(std::lround(panoramaColumnDistance(b.col, col) * arc)) : 0});
                    }
            }
        EXPECT_LE(worstExact, 1);
        // Inside a block the interpolation strays by at most three texels of arc (the
        // most just outside the pole zones): no band of columns smeared across the seam.
        EXPECT_LE(worstBlocks, 3);
        if (k.poleRow < 0)
            EXPECT_GT(seamBlocks, 0);
        else
            EXPECT_GT(poleBlocks, 0);
    }
}

TEST_F(PanoramaProjection, OneCoreAndAllCoresGiveTheSameBytes)
{
    const std::vector<uint16_t> noisy = noisyPicture(kPanoW, kPanoH);
    for (const int vw : {512, 1664}) {
        const int vh = vw / 2;
        std::vector<uint32_t> one, all, three;
        withThreads(1, [&] { one = renderPanorama(false, vw, vh, noisy, 2.0f, 0.7f, 1.4f); });
        withThreads(allCores(), [&] { all = renderPanorama(false, vw, vh, noisy, 2.0f, 0.7f, 1.4f); });
        withThreads(3, [&] { three = renderPanorama(false, vw, vh, noisy, 2.0f, 0.7f, 1.4f); });
        EXPECT_EQ(one, all) << vw;
        EXPECT_EQ(one, three) << vw;
    }
}

TEST_F(PanoramaProjection, AnyViewSizeIsRenderedWholeInsideItsRows)
{
    // Sizes that are not multiples of the block: every view pixel is written, the
    // padding of a wider row pitch is not.
    struct Case
    {
        int vw, vh, pitch;
    } cases[] = {{100, 50, 100}, {37, 70, 41}, {1700, 45, 1710}};
    const uint32_t sentinel = 0x01020304u;
    for (const Case& k : cases) {
        std::vector<uint32_t> dst(size_t(k.pitch) * k.vh, sentinel);
        MP_MT_CalcPanoramaView(k.vw, k.vh, k.pitch, kPanoW, kPanoH, src.data(), 0.5f, 0.1f, 1.0f, dst.data());
        for (int r = 0; r < k.vh; ++r)
            for (int c = 0; c < k.pitch; ++c) {
                const bool inside = c < k.vw;
                ASSERT_EQ(dst[size_t(r) * k.pitch + c] == sentinel, !inside) << k.vw << " at " << c << "," << r;
            }
    }
}

TEST_F(PanoramaProjection, MissingBuffersAndEmptySizesWriteNothing)
{
    std::vector<uint32_t> dst(64 * 32, 7u);
    MP_MT_CalcPanoramaView(64, 32, 64, kPanoW, kPanoH, nullptr, 0.0f, 0.0f, 1.0f, dst.data());
    MP_MT_CalcPanoramaView(0, 32, 64, kPanoW, kPanoH, src.data(), 0.0f, 0.0f, 1.0f, dst.data());
    MP_MT_CalcPanoramaView(64, 32, 64, 0, kPanoH, src.data(), 0.0f, 0.0f, 1.0f, dst.data());
    MP_MT_CalcPanoramaView(64, 32, 64, kPanoW, kPanoH, src.data(), 0.0f, 0.0f, 0.0f, dst.data());
    MP_MT_CalcPanoramaView(64, 32, 64, kPanoW, kPanoH, src.data(), 0.0f, 0.0f, 1.0f, nullptr);
    for (uint32_t w : dst)
        ASSERT_EQ(w, 7u);
}
