// Rotation about a centre, and flips and mirrors in place.

#include "prims_support.h"

namespace {

// The fixture puts back the default rotate allocator before the base teardown, so a test that
// installs a failing allocator cannot affect later tests even when it stops early.
class Rotation : public prims::CoreTest
{
protected:
    void TearDown() override
    {
        MP_SetRotateAllocator(nullptr);
        prims::CoreTest::TearDown();
    }
};

using Pixel = std::array<uint16_t, 3>;

// Reads pixel (x, y) of an interleaved three-channel buffer W pixels wide. The offset (y * W + x)
// * 3 is computed in size_t.
Pixel at(const std::vector<uint16_t>& b, int W, int x, int y)
{
    const size_t i = (size_t(y) * W + x) * 3;
    return {b[i], b[i + 1], b[i + 2]};
}

// A picture of four coloured quadrants: red, green / blue, white.
std::vector<uint16_t> quadrants(int W, int H)
{
    const Pixel colours[4] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {65535, 65535, 65535}};
    std::vector<uint16_t> b(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The bottom half adds 2 and the right half adds 1 to the index, which gives red at
            // top left, green at top right, blue at bottom left and white at bottom right.
            const Pixel& c = colours[(y >= H / 2) * 2 + (x >= W / 2)];
            std::copy(c.begin(), c.end(), b.begin() + (size_t(y) * W + x) * 3);
        }
    return b;
}

TEST_F(Rotation, NeutralParametersKeepTheCentrePixel)
{
    const int W = 16, H = 10;
    std::vector<uint16_t> src(W * H * 3, 5000), dst(src.size());
    // The marked pixel is the centre pixel (W/2, H/2), which is (8, 5) here.
    const size_t c = (size_t(H / 2) * W + W / 2) * 3;
    src[c] = 1000;
    src[c + 1] = 257; // one of the 512 values the float round trip lowers by one
    src[c + 2] = 65535;
    // The angle parameter turns a quarter for each 0.25 it moves away from 0.5, as the next test
    // shows, so 0.5 leaves the picture unturned.
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(at(dst, W, W / 2, H / 2), (Pixel{1000, 256, 65535}));
    // A pixel away from the centre keeps the 5000 fill.
    EXPECT_EQ(at(dst, W, 1, 1), (Pixel{5000, 5000, 5000}));
}

TEST_F(Rotation, QuarterTurnTurnsASquareCounterClockwise)
{
    const int W = 64, H = 64;
    const auto src = quadrants(W, H);
    std::vector<uint16_t> dst(src.size());
    // The probe points at 16 and 48 are the quadrant centres, far enough from the colour borders
    // that resampling near a border cannot change them.
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.75f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    // Counter-clockwise on screen: the top right quadrant moves to the top left, and so on.
    EXPECT_EQ(at(dst, W, 16, 16), at(src, W, 48, 16));
    EXPECT_EQ(at(dst, W, 16, 48), at(src, W, 16, 16));
    EXPECT_EQ(at(dst, W, 48, 48), at(src, W, 16, 48));
    EXPECT_EQ(at(dst, W, 48, 16), at(src, W, 48, 48));
    // Clockwise and half turns.
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.25f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(at(dst, W, 16, 16), at(src, W, 16, 48));
    // 0.0 is a half turn, so the top-left point receives the bottom-right quadrant.
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 0, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(at(dst, W, 16, 16), at(src, W, 48, 48));
}

TEST_F(Rotation, CornersOutsideTheSourceAreBlackUnlessSeamless)
{
    const int W = 64, H = 32;
    // The source values are at least 1000, so a black corner cannot have come from the source. The
    // picture is 64 by 32, so a quarter turn leaves its corners with no source pixel under them.
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 3, 1000, 65535);
    std::vector<uint16_t> black(src.size()), wrapped(src.size());
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), black.data(), 0, 0.75f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), wrapped.data(), 1, 0.75f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}) {
        EXPECT_EQ(at(black, W, x, y), (Pixel{0, 0, 0}));
        // The seamless mode fills the corners from wrapped source pixels, and the limit allows the
        // one-step lowering that the float round trip can cause.
        EXPECT_GE(at(wrapped, W, x, y)[0], 1000 - 1);
    }
    EXPECT_GE(at(black, W, W / 2, H / 2)[0], 1000 - 1);
}

TEST_F(Rotation, SourceAndDestinationMayBeOneBuffer)
{
    const int W = 30, H = 20;
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 4);
    auto inPlace = src;
    std::vector<uint16_t> dst(src.size());
    // The parameters are not neutral and the seamless mode is on, and the in-place result must
    // still equal the result written to a separate buffer.
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 1, 0.3f, 0.0f, 0.2f, 0.4f, 0.6f), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, inPlace.data(), inPlace.data(), 1, 0.3f, 0.0f, 0.2f, 0.4f, 0.6f), 0);
    EXPECT_EQ(inPlace, dst);
}

TEST_F(Rotation, FailedAllocationLeavesThePictureAndSineTableUntouched)
{
    const int W = 8, H = 8;
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 5);
    auto buf = src;
    // 42 marks one entry of the sine table, so the test can see whether the table was rewritten.
    MP_temp_table[100] = 42.0f;
    MP_SetRotateAllocator([](size_t, size_t) -> void* { return nullptr; });
    // When the allocator fails, the call returns -1 before it changes either the picture or the
    // table.
    EXPECT_EQ(MP_UI_RotateBuffer(W, H, buf.data(), buf.data(), 0, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), -1);
    EXPECT_EQ(buf, src);
    EXPECT_EQ(MP_temp_table[100], 42.0f);
    // After the default allocator is restored, the same call succeeds, rewrites the marked entry
    // and turns the picture.
    MP_SetRotateAllocator(nullptr);
    EXPECT_EQ(MP_UI_RotateBuffer(W, H, buf.data(), buf.data(), 0, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_NE(MP_temp_table[100], 42.0f);
    EXPECT_NE(buf, src);
}

TEST_F(Rotation, CancelledRotationLeavesTheDestinationAsItWas)
{
    const int W = 8, H = 8;
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 6, 1, 65535);
    std::vector<uint16_t> dst(src.size(), 123);
    auto inPlace = src;
    // While the cancel request is set, the call still returns 0 but writes nothing, both to a
    // separate destination and in place.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 1, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 123));
    EXPECT_EQ(MP_UI_RotateBuffer(W, H, inPlace.data(), inPlace.data(), 1, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_EQ(inPlace, src);
}

// Reference of mirror (x -> W-1-x) and flip (y -> H-1-y) by index.
template <typename T>
std::vector<T> reversed(const std::vector<T>& b, int W, int H, int C, bool mirror, bool flip)
{
    // Output position (x', y') takes input pixel (x, y), with x' = W-1-x when mirroring and y' =
    // H-1-y when flipping. Every one of the C channels moves with its pixel.
    std::vector<T> out(b.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c)
                out[(size_t(flip ? H - 1 - y : y) * W + (mirror ? W - 1 - x : x)) * C + c] =
                    b[(size_t(y) * W + x) * C + c];
    return out;
}

TEST_F(Rotation, FlipAndMirrorReverseRowsAndColumns)
{
    struct Case
    {
        int W, H;
    } cases[] = {{7, 5}, {8, 6}, {1, 9}, {9, 1}, {1, 1}, {2, 3}};
    for (const Case& c : cases) {
        const auto s16 = prims::randomPicture<uint16_t>(size_t(c.W) * c.H * 3, 7);
        const auto s8 = prims::randomPicture<uint8_t>(size_t(c.W) * c.H, 8, 0, 255);
        auto b16 = s16;
        auto b8 = s8;
        MP_MT_FlipImageBuffer_ushort3(b16.data(), c.W, c.H);
        MP_MT_FlipImageBuffer_uchar(b8.data(), c.W, c.H);
        EXPECT_EQ(b16, reversed(s16, c.W, c.H, 3, false, true)) << c.W << "x" << c.H;
        EXPECT_EQ(b8, reversed(s8, c.W, c.H, 1, false, true)) << c.W << "x" << c.H;
        // Flipping twice must give back the original exactly. The mirror that follows therefore
        // starts from the source.
        MP_MT_FlipImageBuffer_ushort3(b16.data(), c.W, c.H);
        MP_MT_FlipImageBuffer_uchar(b8.data(), c.W, c.H);
        EXPECT_EQ(b16, s16);
        EXPECT_EQ(b8, s8);
        MP_MT_MirrorImageBuffer_ushort3(b16.data(), c.W, c.H);
        MP_MT_MirrorImageBuffer_uchar(b8.data(), c.W, c.H);
        EXPECT_EQ(b16, reversed(s16, c.W, c.H, 3, true, false));
        EXPECT_EQ(b8, reversed(s8, c.W, c.H, 1, true, false));
        MP_MT_FlipImageBuffer_ushort3(b16.data(), c.W, c.H); // mirror then flip: half a turn
        MP_MT_FlipImageBuffer_uchar(b8.data(), c.W, c.H);
        EXPECT_EQ(b16, reversed(s16, c.W, c.H, 3, true, true));
        EXPECT_EQ(b8, reversed(s8, c.W, c.H, 1, true, true));
    }
}

TEST_F(Rotation, CancelledFlipLeavesTheBufferAlone)
{
    const auto src = prims::randomPicture<uint16_t>(6 * 4 * 3, 9);
    auto b = src;
    // Both calls made under a cancel request must leave the buffer unchanged.
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_MT_FlipImageBuffer_ushort3(b.data(), 6, 4);
    MP_MT_MirrorImageBuffer_ushort3(b.data(), 6, 4);
    EXPECT_EQ(b, src);
}

TEST_F(Rotation, EveryMemberGivesTheSameBytesOnAnyThreadCount)
{
    const int W = 41;
    for (int seamless : {0, 1})
        prims::expectSameForThreadCounts([&](int h) {
            // Each row count h is seeded with its own value, so every height gets its own picture.
            const auto src = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
            std::vector<uint16_t> dst(src.size());
            EXPECT_EQ(MP_UI_RotateBuffer(W, h, src.data(), dst.data(), seamless, 0.52f, 0.0f, 0.1f, 0.5f, 0.5f), 0);
            return dst;
        });
    prims::expectSameForThreadCounts([&](int h) {
        auto b = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        MP_MT_FlipImageBuffer_ushort3(b.data(), W, h);
        MP_MT_MirrorImageBuffer_ushort3(b.data(), W, h);
        auto c = prims::randomPicture<uint8_t>(size_t(W) * h, unsigned(h), 0, 255);
        MP_MT_FlipImageBuffer_uchar(c.data(), W, h);
        MP_MT_MirrorImageBuffer_uchar(c.data(), W, h);
        // The 8-bit result is appended to the 16-bit one, so a single comparison covers all four
        // flip and mirror routines.
        b.insert(b.end(), c.begin(), c.end());
        return b;
    });
}

} // namespace

namespace {

// The chunked row split must close at the last row whatever the single-precision
// sums give (1201 rows in 18 chunks on one thread once ended at row 1200).
TEST_F(Rotation, ChunkedRowsReachTheLastRowOnAnyThreadCount)
{
    for (int n : {1, 2, 3, prims::allCores()})
        for (int h : {1201, 4001, 2999, 6143}) {
            // For each chunk, threads 1 to n each end a range. The ends must never go backwards,
            // and the last one must equal h exactly.
            const int chunks = MP_ChunkCount(h, n);
            int start = 0;
            for (int c = 0; c < chunks; ++c)
                for (int k = 1; k <= n; ++k) {
                    const int end = MP_ChunkRangeEnd(k, c, chunks, h, n);
                    ASSERT_GE(end, start);
                    start = end;
                }
            EXPECT_EQ(start, h) << n << " threads, " << h << " rows";
        }
    // This renders the single-thread 1201-row case from the comment above. The source values are
    // at least 1000, so a skipped last row would show as 0.
    MP_UI_SetIdealThreadCount(1);
    const int W = 3, H = 1201;
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 10, 1000, 65535);
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_UI_RotateBuffer(W, H, src.data(), dst.data(), 1, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    EXPECT_GT(at(dst, W, 1, H - 1)[0], 0);
}

} // namespace
