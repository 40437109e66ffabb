// Box blurs: fixed-point means, radius rules, edges, in-place and thread-count identity.

#include "prims_support.h"
#include "core/MP_calc_cpu.h"

#include <cmath>

namespace {

using prims::randomPicture;

class BoxBlur : public prims::CoreTest
{
};

int mean16(int s, int r) { return ((65536 / (2 * r + 1)) * (s >> 8)) >> 8; }

// Reference of one pass on one channel of W x H values, clamped or wrapped,
// summing every window directly.
std::vector<int> referencePass(const std::vector<int>& p, int W, int H, int r, bool wrap)
{
    auto ix = [&](int x) { return wrap ? ((x % W) + W) % W : std::clamp(x, 0, W - 1); };
    auto iy = [&](int y) { return wrap ? ((y % H) + H) % H : std::clamp(y, 0, H - 1); };
    std::vector<int> tmp(p.size()), out(p.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int s = 0;
            for (int k = -r; k <= r; ++k)
                s += p[size_t(y) * W + ix(x + k)];
            tmp[size_t(y) * W + x] = mean16(s, r);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int s = 0;
            for (int k = -r; k <= r; ++k)
                s += tmp[size_t(iy(y + k)) * W + x];
            out[size_t(y) * W + x] = mean16(s, r);
        }
    return out;
}

TEST_F(BoxBlur, ConstantFullScalePictureLosesTheFixedPointRounding)
{
    const int W = 9, H = 7;
    std::vector<uint16_t> rgb(W * H * 3, 65535), one(W * H, 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(1, 1, W, H, rgb.data(), rgb.data(), 6, 6), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, W, H, one.data(), one.data(), 2, 2), 0);
    for (uint16_t v : rgb)
        ASSERT_EQ(v, 65364);
    for (uint16_t v : one)
        ASSERT_EQ(v, 65364);
    EXPECT_EQ(mean16(3 * 65535, 1), 65449); // after the horizontal box
}

TEST_F(BoxBlur, FloatKindsKeepAConstantPicture)
{
    const int W = 11, H = 6;
    std::vector<float> f3(W * H * 3, 0.3f), f1(W * H, 0.7f);
    ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(6, 2, W, H, f3.data(), f3.data(), 12, 12), 0);
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(6, 2, W, H, f1.data(), f1.data(), 4, 4), 0);
    for (float v : f3)
        ASSERT_NEAR(v, 0.3f, 1e-6f);
    for (float v : f1)
        ASSERT_NEAR(v, 0.7f, 1e-6f);
}

TEST_F(BoxBlur, OnePixelWideBufferRunsWithRadiusZero)
{
    const int H = 5;
    std::vector<uint16_t> rgb(H * 3), one(H);
    std::vector<int16_t> s16(H, 1000);
    for (int i = 0; i < H * 3; ++i)
        rgb[i] = i % 2 ? 65535 : 255;
    for (int i = 0; i < H; ++i)
        one[i] = i % 2 ? 65535 : 255;
    std::vector<float> f1 = {-1.0f, 0.5f, 0.25f, 2.0f, 0.0f}, f3(H * 3, 0.125f);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(4, 2, 1, H, rgb.data(), rgb.data(), 6, 6), 0);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(4, 2, 1, H, one.data(), one.data(), 2, 2), 0);
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize(4, 2, 1, H, s16.data(), s16.data(), 2, 2), 0);
    EXPECT_EQ(MP_BlurFloatBufferKernelSize(4, 2, 1, H, f1.data(), f1.data(), 4, 4), 0);
    EXPECT_EQ(MP_MT_BlurFloat3BufferKernelSize(4, 2, 1, H, f3.data(), f3.data(), 12, 12), 0);
    for (int i = 0; i < H * 3; ++i)
        EXPECT_EQ(rgb[i], i % 2 ? 65280 : 0);
    for (int i = 0; i < H; ++i)
        EXPECT_EQ(one[i], i % 2 ? 65280 : 0);
    for (int16_t v : s16)
        EXPECT_EQ(v, 768);
    EXPECT_EQ(f1, (std::vector<float>{0.0f, 0.5f, 0.25f, 2.0f, 0.0f}));
    for (float v : f3)
        EXPECT_EQ(v, 0.125f);
}

// Each rule's passes equal single passes of the radii it yields, run one after another.
TEST_F(BoxBlur, RadiusRulesSplitTheKernelSizeIntoPasses)
{
    const int W = 31, H = 17;
    const auto src = randomPicture<uint16_t>(W * H, 1);
    enum Rule
    {
        Equal,     // K / P every pass (the no-alloc member)
        RoundedUp, // ceil(K / P) until K is used up (the single-channel member)
        PlusOne,   // (K + 1) / P until K is used up (the wrapped member)
    };
    const char* names[] = {"equal", "rounded-up shares", "plus-one shares"};
    struct Case
    {
        Rule rule;
        int K, P;
        std::vector<int> radii;
    } cases[] = {
        {Equal, 5, 3, {1, 1, 1}},   {Equal, 2, 3, {}},         {RoundedUp, 5, 3, {2, 2, 1}},
        {RoundedUp, 10, 3, {4, 4, 2}}, {PlusOne, 5, 3, {2, 2, 1}}, {PlusOne, 10, 3, {3, 3, 3}},
        {PlusOne, 1, 3, {}},        {PlusOne, 5, 2, {3, 2}},   {Equal, 40, 1, {30}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> got = src, want = src;
        MP_Params p{};
        p.p[0][0] = float(c.K);
        p.p[1][0] = float(c.P);
        if (c.rule == Equal)
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(c.K, c.P, W, H, got.data(), got.data(), 2, 2), 0);
        else if (c.rule == RoundedUp)
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.K, c.P, W, H, got.data(), got.data(), 2, 2), 0);
        else
            ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, got.data(), got.data(), 2, 2, &p), 0);
        std::vector<int> ref(src.begin(), src.end());
        for (int r : c.radii)
            ref = referencePass(ref, W, H, r, c.rule == PlusOne);
        want.assign(ref.begin(), ref.end());
        EXPECT_EQ(got, want) << names[c.rule] << " K=" << c.K << " P=" << c.P;
    }
}

TEST_F(BoxBlur, SignedMembersAgreeAndKeepTheSign)
{
    const int W = 23, H = 13;
    const auto src = randomPicture<int16_t>(W * H, 2, -32767, 32767);
    MP_Params p{};
    p.p[0][0] = 7.0f;
    p.p[1][0] = 2.0f; // parameter-block radii: r = 3, two passes
    std::vector<int16_t> st = src, mt = src, wrap = src;
    ASSERT_EQ(MP_BlurSignedShortBuffer(W, H, st.data(), st.data(), 2, 2, &p), 0);
    ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(6, 2, W, H, mt.data(), mt.data(), 2, 2), 0);
    EXPECT_EQ(st, mt);
    ASSERT_EQ(MP_BlurSignedShortBufferNoClip(W, H, wrap.data(), wrap.data(), 2, 2, &p), 0);
    std::vector<int16_t> neg(W * H, -20000);
    ASSERT_EQ(MP_BlurSignedShortBuffer(W, H, neg.data(), neg.data(), 2, 2, &p), 0);
    for (int16_t v : neg)
        ASSERT_LT(v, -19800);
    p.p[1][0] = 0.5f; // fewer than one pass
    std::vector<int16_t> none = src;
    EXPECT_EQ(MP_BlurSignedShortBufferNoClip(W, H, none.data(), none.data(), 2, 2, &p), 0);
    EXPECT_EQ(none, src);
}

TEST_F(BoxBlur, KernelSmallerThanPassesBlursNothing)
{
    const int W = 8, H = 8;
    const auto src = randomPicture<uint16_t>(W * H * 3, 3);
    auto buf = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 3, W, H, buf.data(), buf.data(), 6, 6), 0);
    EXPECT_EQ(buf, src);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 0, W, H, buf.data(), buf.data(), 6, 6), 0);
    EXPECT_EQ(buf, src);
}

TEST_F(BoxBlur, RedBlueMemberLeavesGreenAlone)
{
    const int W = 19, H = 11;
    const auto src = randomPicture<uint16_t>(W * H * 3, 4);
    auto rb = src, all = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(6, 2, W, H, rb.data(), rb.data(), 6, 6), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(6, 2, W, H, all.data(), all.data(), 6, 6), 0);
    for (int i = 0; i < W * H; ++i) {
        ASSERT_EQ(rb[3 * i + 1], src[3 * i + 1]);
        ASSERT_EQ(rb[3 * i], all[3 * i]);
        ASSERT_EQ(rb[3 * i + 2], all[3 * i + 2]);
    }
}

TEST_F(BoxBlur, ThreeChannelMemberMatchesTheDirectWindowSums)
{
    const int W = 29, H = 21;
    const auto src = randomPicture<uint16_t>(W * H * 3, 5);
    auto buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(8, 2, W, H, buf.data(), buf.data(), 6, 6), 0);
    for (int c = 0; c < 3; ++c) {
        std::vector<int> plane(W * H);
        for (int i = 0; i < W * H; ++i)
            plane[i] = src[3 * i + c];
        plane = referencePass(referencePass(plane, W, H, 4, false), W, H, 4, false);
        for (int i = 0; i < W * H; ++i)
            ASSERT_EQ(buf[3 * i + c], plane[i]) << "channel " << c << " pixel " << i;
    }
}

// Tall pictures with small radii go through the passes in one sweep per pass; in
// place or into another buffer, with odd and even pass counts and radii that
// differ between passes, every member gives the directly summed windows.
TEST_F(BoxBlur, TallPicturesMatchTheDirectWindowSumsInPlaceOrNot)
{
    struct Case
    {
        int W, H, K, P;
        bool roundedUp; // rounded-up shares (radii 4, 4, 2 for K = 10, P = 3), else equal radii
        std::vector<int> radii;
    } cases[] = {
        {29, 400, 6, 2, false, {3, 3}}, {29, 400, 6, 3, false, {2, 2, 2}}, {29, 400, 3, 1, false, {3}},
        {13, 900, 10, 3, true, {4, 4, 2}}, {5, 300, 8, 2, false, {4, 4}},  {7, 3000, 12, 4, true, {3, 3, 3, 3}},
    };
    for (int threads : {1, prims::allCores(), 3}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Case& c : cases) {
            const std::string what = "W=" + std::to_string(c.W) + " H=" + std::to_string(c.H) + " P=" +
                                     std::to_string(c.P) + " threads " + std::to_string(threads);
            // Three channels.
            const auto src = randomPicture<uint16_t>(size_t(c.W) * c.H * 3, unsigned(c.H + c.P));
            auto inPlace = src, source = src;
            std::vector<uint16_t> dst(src.size(), 3);
            if (!c.roundedUp) {
                ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, inPlace.data(), inPlace.data(), 6, 6), 0);
                ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, source.data(), dst.data(), 6, 6), 0);
                ASSERT_EQ(source, src) << what;
                ASSERT_EQ(dst, inPlace) << what;
                for (int ch = 0; ch < 3; ++ch) {
                    std::vector<int> plane(size_t(c.W) * c.H);
                    for (size_t i = 0; i < plane.size(); ++i)
                        plane[i] = src[3 * i + ch];
                    for (int r : c.radii)
                        plane = referencePass(plane, c.W, c.H, r, false);
                    for (size_t i = 0; i < plane.size(); ++i)
                        ASSERT_EQ(inPlace[3 * i + ch], plane[i]) << what << " channel " << ch << " at " << i;
                }
            }
            // One channel, unsigned and signed.
            const auto one = randomPicture<uint16_t>(size_t(c.W) * c.H, unsigned(c.H * 7 + c.P));
            auto u = one;
            if (c.roundedUp)
                ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.K, c.P, c.W, c.H, u.data(), u.data(), 2, 2), 0);
            else
                ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(c.K, c.P, c.W, c.H, u.data(), u.data(), 2, 2), 0);
            std::vector<int> ref(one.begin(), one.end());
            for (int r : c.radii)
                ref = referencePass(ref, c.W, c.H, r, false);
            ASSERT_EQ(std::vector<int>(u.begin(), u.end()), ref) << what;
            if (!c.roundedUp) {
                const auto sgn = randomPicture<int16_t>(size_t(c.W) * c.H, unsigned(c.H * 3 + c.P), -32767, 32767);
                auto mt = sgn, st = sgn;
                MP_Params p{};
                p.p[0][0] = float(c.K);
                p.p[1][0] = float(c.P);
                ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(c.K, c.P, c.W, c.H, mt.data(), mt.data(), 2, 2), 0);
                ASSERT_EQ(MP_BlurSignedShortBuffer(c.W, c.H, st.data(), st.data(), 2, 2, &p), 0);
                ASSERT_EQ(mt, st) << what;
            }
        }
    }
}

// Wide pictures are cut into column strips whose windows reach into their
// neighbours: in place (the shared columns copied aside, or the pass taken
// through the intermediate image when they would be many), into another
// buffer, with several strips per task where a strip's rows would not stay in
// the cache, with several passes chained in one sweep over each strip, on one
// thread and on several, every integer member gives the directly summed
// windows of the passes run one after another.
TEST_F(BoxBlur, WidePicturesCutIntoStripsMatchTheDirectWindowSums)
{
    struct Case
    {
        int W, H, K, P;
        std::vector<int> radii; // equal radii
    } cases[] = {
        {700, 40, 6, 1, {6}},      // in place, shared columns copied aside
        {700, 40, 6, 2, {3, 3}},   // two passes in one sweep, shared columns copied aside
        {300, 30, 40, 1, {40}},    // in place, shared columns too many
        {300, 30, 40, 2, {20, 20}}, // one sweep, shared columns too many: through the intermediate image
        {2000, 48, 24, 1, {24}},   // one thread: two strips per task
        {3000, 40, 60, 2, {30, 30}}, // one sweep, one thread: two strips per task
        {2000, 9, 5, 3, {1, 1, 1}}, // low picture, three passes
        {500, 7, 40, 2, {20, 20}},  // one sweep, windows higher than the picture
        {1200, 33, 20, 4, {5, 5, 5, 5}}, // four passes in one sweep
        {1200, 21, 25, 5, {5, 5, 5, 5, 5}}, // five passes: one sweep each
    };
    for (int threads : {1, prims::allCores(), 3}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Case& c : cases) {
            const std::string what = "W=" + std::to_string(c.W) + " K=" + std::to_string(c.K) + " P=" +
                                     std::to_string(c.P) + " threads " + std::to_string(threads);
            const size_t n = size_t(c.W) * c.H;
            const auto src = randomPicture<uint16_t>(n * 3, unsigned(c.W + c.K));
            auto all = src, rb = src, separate = src;
            std::vector<uint16_t> dst(src.size(), 7);
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, all.data(), all.data(), 6, 6), 0);
            ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(c.K, c.P, c.W, c.H, rb.data(), rb.data(), 6, 6), 0);
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, separate.data(), dst.data(), 6, 6), 0);
            ASSERT_EQ(separate, src) << what;
            ASSERT_EQ(dst, all) << what;
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<int> plane(n);
                for (size_t i = 0; i < n; ++i)
                    plane[i] = src[3 * i + ch];
                for (int r : c.radii)
                    plane = referencePass(plane, c.W, c.H, r, false);
                for (size_t i = 0; i < n; ++i) {
                    ASSERT_EQ(all[3 * i + ch], plane[i]) << what << " channel " << ch << " at " << i;
                    ASSERT_EQ(rb[3 * i + ch], ch == 1 ? src[3 * i + 1] : plane[i]) << what << " red/blue at " << i;
                }
            }
            const auto one = std::vector<uint16_t>(src.begin(), src.begin() + long(n));
            auto u = one;
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(c.K, c.P, c.W, c.H, u.data(), u.data(), 2, 2), 0);
            std::vector<int> ref(one.begin(), one.end());
            for (int r : c.radii)
                ref = referencePass(ref, c.W, c.H, r, false);
            ASSERT_EQ(std::vector<int>(u.begin(), u.end()), ref) << what;
            const auto sgn = randomPicture<int16_t>(n, unsigned(c.H + c.K), -32767, 32767);
            auto mt = sgn, st = sgn;
            MP_Params p{};
            p.p[0][0] = float(c.K);
            p.p[1][0] = float(c.P);
            ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(c.K, c.P, c.W, c.H, mt.data(), mt.data(), 2, 2), 0);
            ASSERT_EQ(MP_BlurSignedShortBuffer(c.W, c.H, st.data(), st.data(), 2, 2, &p), 0);
            ASSERT_EQ(mt, st) << what;
        }
    }
}

// One pass by prefix sums over the rows and columns extended by r clamped (or
// wrapped) copies: the window sums without running them.
std::vector<int> prefixSumPass(const std::vector<int>& p, int W, int H, int r, bool wrap = false)
{
    std::vector<int> tmp(p.size()), out(p.size());
    std::vector<int64_t> prefix;
    const auto windows = [&](int n, auto value, auto store) {
        prefix.assign(size_t(n) + 2 * size_t(r) + 1, 0);
        for (int i = 0; i < n + 2 * r; ++i)
            prefix[size_t(i) + 1] = prefix[size_t(i)] + value(wrap ? ((i - r) % n + n) % n : std::clamp(i - r, 0, n - 1));
        for (int i = 0; i < n; ++i)
            store(i, mean16(int(prefix[size_t(i) + 2 * size_t(r) + 1] - prefix[size_t(i)]), r));
    };
    for (int y = 0; y < H; ++y)
        windows(W, [&](int x) { return p[size_t(y) * W + x]; }, [&](int x, int m) { tmp[size_t(y) * W + x] = m; });
    for (int x = 0; x < W; ++x)
        windows(H, [&](int y) { return tmp[size_t(y) * W + x]; }, [&](int y, int m) { out[size_t(y) * W + x] = m; });
    return out;
}

// Radii whose strips would not stay in the cache go through the intermediate
// image in two stages; the bytes are those of the direct window sums.
TEST_F(BoxBlur, LargeRadiiMatchTheDirectWindowSums)
{
    const int W = 1700, H = 420, K = 200;
    const size_t n = size_t(W) * H;
    const auto src = randomPicture<uint16_t>(n * 3, 12);
    std::vector<std::vector<int>> planes(3, std::vector<int>(n));
    for (int ch = 0; ch < 3; ++ch) {
        for (size_t i = 0; i < n; ++i)
            planes[size_t(ch)][i] = src[3 * i + ch];
        planes[size_t(ch)] = prefixSumPass(planes[size_t(ch)], W, H, K);
    }
    const auto one = std::vector<uint16_t>(src.begin(), src.begin() + long(n));
    const auto sgn = randomPicture<int16_t>(n, 13, -32767, 32767);
    MP_Params p{};
    p.p[0][0] = float(K);
    p.p[1][0] = 1.0f;
    auto st = sgn;
    ASSERT_EQ(MP_BlurSignedShortBuffer(W, H, st.data(), st.data(), 2, 2, &p), 0);
    for (int threads : {1, 3, prims::allCores()}) {
        MP_UI_SetIdealThreadCount(threads);
        auto all = src, rb = src;
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(K, 1, W, H, all.data(), all.data(), 6, 6), 0);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(K, 1, W, H, rb.data(), rb.data(), 6, 6), 0);
        for (int ch = 0; ch < 3; ++ch)
            for (size_t i = 0; i < n; ++i) {
                ASSERT_EQ(all[3 * i + ch], planes[size_t(ch)][i]) << threads << " threads, channel " << ch << " at " << i;
                ASSERT_EQ(rb[3 * i + ch], ch == 1 ? src[3 * i + 1] : planes[size_t(ch)][i]) << threads << " threads";
            }
        auto u = one;
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(K, 1, W, H, u.data(), u.data(), 2, 2), 0);
        ASSERT_EQ(std::vector<int>(u.begin(), u.end()),
                  prefixSumPass(std::vector<int>(one.begin(), one.end()), W, H, K)) << threads << " threads";
        auto mt = sgn;
        ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(K, 1, W, H, mt.data(), mt.data(), 2, 2), 0);
        ASSERT_EQ(mt, st) << threads << " threads";
    }
}

// Pictures far larger than the caches are written past them; the rows come out
// as the direct window sums all the same.
TEST_F(BoxBlur, PicturesLargerThanTheCachesMatchTheDirectWindowSums)
{
    const int W = 4096, H = 2732, r = 2; // 67 MB of RGB48
    const auto src = randomPicture<uint16_t>(size_t(W) * H * 3, 11);
    auto buf = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, buf.data(), buf.data(), 6, 6), 0);
    const auto at = [&](int x, int y, int ch) { return int(src[(size_t(y) * W + x) * 3 + ch]); };
    for (int y : {0, 1, 1000, 1367, H - 2, H - 1})
        for (int ch = 0; ch < 3; ++ch)
            for (int x = 0; x < W; ++x) {
                int vertical = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    int horizontal = 0;
                    for (int dx = -r; dx <= r; ++dx)
                        horizontal += at(std::clamp(x + dx, 0, W - 1), std::clamp(y + dy, 0, H - 1), ch);
                    vertical += mean16(horizontal, r);
                }
                ASSERT_EQ(buf[(size_t(y) * W + x) * 3 + ch], mean16(vertical, r)) << x << "," << y << " " << ch;
            }
    // Two passes chained in one sweep give the bytes of the passes one after another.
    auto chained = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, buf.data(), buf.data(), 6, 6), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2 * r, 2, W, H, chained.data(), chained.data(), 6, 6), 0);
    ASSERT_TRUE(chained == buf);
}

// The signed single members run their rows and column strips on the pool: on one
// thread and on all cores, clamped and wrapped, in place or into another buffer,
// with windows taller than the picture, they give the directly summed windows.
TEST_F(BoxBlur, SignedSingleMembersMatchTheDirectWindowSumsOnAnyThreadCount)
{
    const int n = prims::allCores();
    struct Case
    {
        int W, H;
        float K, P; // parameter-block radii
        std::vector<int> radii;
    } cases[] = {
        {70001, 1, 13.0f, 2.0f, {6, 6}},       {9400, n - 1, 40.0f, 1.0f, {40}},
        {9400, n - 1, 9.0f, 3.0f, {3, 3, 3}}, {131, n * 64 + 1, 13.0f, 2.0f, {6, 6}},
        {1000, 1201, 13.5f, 2.0f, {6, 6}},    {1000, 1201, 250.0f, 1.0f, {250}},
    };
    for (const Case& c : cases)
        for (bool wrap : {false, true}) {
            const size_t count = size_t(c.W) * c.H;
            const auto src = randomPicture<int16_t>(count, unsigned(c.W + c.H), -32767, 32767);
            std::vector<int> ref(src.begin(), src.end());
            for (int r : c.radii)
                ref = prefixSumPass(ref, c.W, c.H, r, wrap);
            const std::vector<int16_t> want(ref.begin(), ref.end());
            MP_Params p{};
            p.p[0][0] = c.K;
            p.p[1][0] = c.P;
            const auto blur = wrap ? MP_BlurSignedShortBufferNoClip : MP_BlurSignedShortBuffer;
            for (int threads : {1, n}) {
                MP_UI_SetIdealThreadCount(threads);
                const std::string what = std::to_string(c.W) + "x" + std::to_string(c.H) + " K=" +
                                         std::to_string(c.K) + (wrap ? " wrapped, " : " clamped, ") +
                                         std::to_string(threads) + " threads";
                auto inPlace = src, source = src;
                std::vector<int16_t> dst(count, 5);
                ASSERT_EQ(blur(c.W, c.H, inPlace.data(), inPlace.data(), 2, 2, &p), 0) << what;
                ASSERT_EQ(blur(c.W, c.H, source.data(), dst.data(), 2, 2, &p), 0) << what;
                EXPECT_TRUE(inPlace == want) << what;
                EXPECT_TRUE(dst == want) << what;
                EXPECT_TRUE(source == src) << what;
            }
        }
}

TEST_F(BoxBlur, WrapAroundCarriesTheFirstColumnToTheLastAndClampedWeighsItRPlusOneTimes)
{
    const int W = 20, H = 1, r = 3;
    std::vector<uint16_t> wrap(W, 0), clamp(W, 0);
    wrap[0] = clamp[0] = 60000;
    MP_Params p{};
    p.p[0][0] = float(r);
    p.p[1][0] = 1.0f;
    ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, wrap.data(), wrap.data(), 2, 2, &p), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, W, H, clamp.data(), clamp.data(), 2, 2), 0);
    EXPECT_GT(wrap[W - 1], 0);
    EXPECT_GT(wrap[W - 3], 0);
    EXPECT_EQ(clamp[W - 1], 0);

    std::vector<float> f(W, 0.0f);
    f[0] = 7.0f;
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(r, 1, W, H, f.data(), f.data(), 4, 4), 0);
    EXPECT_NEAR(f[0], 7.0f * (r + 1) / (2 * r + 1), 1e-5f);
}

// Wrap tables come from the picture size: pictures narrower or lower than the
// radius still wrap correctly.
TEST_F(BoxBlur, WrapAroundFitsPicturesSmallerThanTheRadius)
{
    struct Case
    {
        int W, H, K;
    } cases[] = {{3, 40, 10}, {2, 2, 9}, {1, 5, 4}, {40, 2, 30}, {5, 1, 100}};
    for (const Case& c : cases) {
        const auto src = randomPicture<uint16_t>(size_t(c.W) * c.H, 6);
        auto got = src;
        MP_Params p{};
        p.p[0][0] = float(c.K);
        p.p[1][0] = 1.0f;
        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(c.W, c.H, got.data(), got.data(), 2, 2, &p), 0);
        const int r = std::min(c.K, c.W - 1);
        const auto ref = referencePass(std::vector<int>(src.begin(), src.end()), c.W, c.H, r, true);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), ref) << c.W << "x" << c.H << " K=" << c.K;
    }
}

// The parameter block may hold any float: huge, negative or not-a-number sizes
// give a bounded blur or none.
TEST_F(BoxBlur, ParameterBlockSizesOutsideTheirRangeStayBounded)
{
    const int W = 9, H = 6;
    const auto src = randomPicture<uint16_t>(W * H, 15);
    struct Case
    {
        float K, P;
        bool blurs;
    } cases[] = {{1e30f, 2.0f, true}, {NAN, 2.0f, false}, {5.0f, NAN, false}, {-7.0f, 2.0f, false},
                 {3.0f, 1e30f, false}, {1e30f, -1.0f, false}};
    for (const Case& c : cases) {
        MP_Params p{};
        p.p[0][0] = c.K;
        p.p[1][0] = c.P;
        auto u = src;
        std::vector<int16_t> s(src.begin(), src.end());
        const auto s0 = s;
        EXPECT_EQ(MP_BlurUnsignedShortBufferNoClip(W, H, u.data(), u.data(), 2, 2, &p), 0);
        EXPECT_EQ(MP_BlurSignedShortBuffer(W, H, s.data(), s.data(), 2, 2, &p), 0);
        EXPECT_EQ(MP_BlurSignedShortBufferNoClip(W, H, s.data(), s.data(), 2, 2, &p), 0);
        EXPECT_EQ(u != src, c.blurs) << c.K << " " << c.P;
        EXPECT_EQ(s != s0, c.blurs) << c.K << " " << c.P;
    }
}

// The 16-bit sums are 32-bit integers: a wide panorama with a huge kernel runs
// at radius 16383 instead of overflowing them.
TEST_F(BoxBlur, SixteenBitRadiusStopsWhereTheSumsWouldOverflow)
{
    const int W = 16500, H = 2;
    std::vector<uint16_t> wide(W * H, 65535), capped(W * H, 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(20000, 1, W, H, wide.data(), wide.data(), 2, 2), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(16383, 1, W, H, capped.data(), capped.data(), 2, 2), 0);
    EXPECT_EQ(wide, capped);
    EXPECT_GT(wide[W / 2], 65500);
}

TEST_F(BoxBlur, NegativeValuesAreCutOnlyByTheFloatSingleMember)
{
    const int W = 6, H = 4;
    std::vector<float> f1(W * H, -0.5f), f3(W * H * 3, -0.5f);
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(2, 1, W, H, f1.data(), f1.data(), 4, 4), 0);
    ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(2, 1, W, H, f3.data(), f3.data(), 12, 12), 0);
    for (float v : f1)
        EXPECT_EQ(v, 0.0f);
    for (float v : f3)
        EXPECT_NEAR(v, -0.5f, 1e-6f);
}

TEST_F(BoxBlur, EmptyPictureIsRefusedByTheThreeChannelMember)
{
    uint16_t px[3] = {1, 2, 3};
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 0, 5, px, px, 6, 6), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 5, 0, px, px, 6, 6), -99);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, -1, -1, px, px, 6, 6), -99);
}

// Every pass after the first reads the destination, so two buffers give what one does.
TEST_F(BoxBlur, SeparateDestinationGetsEveryPass)
{
    const int W = 17, H = 12;
    const auto src = randomPicture<uint16_t>(W * H * 3, 7);
    auto inPlace = src, source = src;
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(9, 3, W, H, inPlace.data(), inPlace.data(), 6, 6), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(9, 3, W, H, source.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, inPlace);
    EXPECT_EQ(source, src);
}

TEST_F(BoxBlur, NoAllocMemberLeavesItsImageInTheScratchBuffer)
{
    const int W = 40, H = 30;
    MP_ClearBuffer();
    auto buf = randomPicture<uint16_t>(W * H, 8);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(4, 2, W, H, buf.data(), buf.data(), 2, 2), 0);
    EXPECT_GE(MP_buffer_size, uint64_t(W * H * 2));
}

template <typename T, typename F>
void expectIdentity(int W, int channels, F blur)
{
    prims::expectSameForThreadCounts([&](int h) {
        auto buf = randomPicture<T>(size_t(W) * h * channels, unsigned(h), std::is_signed_v<T> ? -30000 : 0,
                                    std::is_signed_v<T> ? 30000 : 65535);
        EXPECT_EQ(blur(W, h, buf.data()), 0);
        return buf;
    });
}

TEST_F(BoxBlur, EveryMultiThreadedMemberGivesTheSameBytesOnAnyThreadCount)
{
    const int W = 37;
    expectIdentity<uint16_t>(W, 3, [](int w, int h, uint16_t* b) {
        return MP_MT_BlurUnsignedShort3BufferKernelSize(12, 2, w, h, b, b, 6, 6);
    });
    expectIdentity<uint16_t>(W, 3, [](int w, int h, uint16_t* b) {
        return MP_MT_BlurUnsignedShort3RBBufferKernelSize(12, 2, w, h, b, b, 6, 6);
    });
    expectIdentity<uint16_t>(W, 1, [](int w, int h, uint16_t* b) {
        return MP_MT_BlurUnsignedShortBufferKernelSize(12, 3, w, h, b, b, 2, 2);
    });
    expectIdentity<uint16_t>(W, 1, [](int w, int h, uint16_t* b) {
        return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(12, 3, w, h, b, b, 2, 2);
    });
    expectIdentity<int16_t>(W, 1, [](int w, int h, int16_t* b) {
        return MP_MT_BlurSignedShortBufferKernelSize(12, 2, w, h, b, b, 2, 2);
    });
    prims::expectSameForThreadCounts([&](int h) {
        std::vector<float> buf(size_t(W) * h * 3);
        for (size_t i = 0; i < buf.size(); ++i)
            buf[i] = float((i * 7919) % 1000) * 0.001f - 0.2f;
        EXPECT_EQ(MP_MT_BlurFloat3BufferKernelSize(12, 2, W, h, buf.data(), buf.data(), 12, 12), 0);
        return buf;
    });
}

} // namespace

namespace {

// Every member whose passes have vector forms, on one picture: the buffers after
// each call, in place and into another buffer.
std::vector<std::vector<uint16_t>> blurWithEveryVectorMember(int W, int H, int K, int P)
{
    const size_t n = size_t(W) * H;
    const auto rgb = randomPicture<uint16_t>(n * 3, unsigned(W * 31 + H + K));
    const auto sgn = randomPicture<int16_t>(n, unsigned(W + H * 17 + K), -32767, 32767);
    MP_Params p{};
    p.p[0][0] = float(K);
    p.p[1][0] = float(P);
    std::vector<std::vector<uint16_t>> out;
    const auto keep = [&](const auto& v) {
        out.emplace_back(reinterpret_cast<const uint16_t*>(v.data()),
                         reinterpret_cast<const uint16_t*>(v.data()) + v.size());
    };
    auto all = rgb, rb = rgb, separate = rgb;
    std::vector<uint16_t> dst(rgb.size(), 7);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(K, P, W, H, all.data(), all.data(), 6, 6), 0);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(K, P, W, H, separate.data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(K, P, W, H, rb.data(), rb.data(), 6, 6), 0);
    keep(all);
    keep(dst);
    keep(rb);
    std::vector<uint16_t> one(rgb.begin(), rgb.begin() + long(n));
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(K, P, W, H, one.data(), one.data(), 2, 2), 0);
    keep(one);
    auto mt = sgn, clamped = sgn, wrapped = sgn;
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize(K, P, W, H, mt.data(), mt.data(), 2, 2), 0);
    EXPECT_EQ(MP_BlurSignedShortBuffer(W, H, clamped.data(), clamped.data(), 2, 2, &p), 0);
    EXPECT_EQ(MP_BlurSignedShortBufferNoClip(W, H, wrapped.data(), wrapped.data(), 2, 2, &p), 0);
    keep(mt);
    keep(clamped);
    keep(wrapped);
    return out;
}

// The vector forms (SSE2, AVX2 and AVX-512 where the processor has them) give the bytes of the
// plain loops: odd sizes, rows whose length is no multiple of a vector, radii
// wider than the picture, strips, two stages, several passes.
TEST_F(BoxBlur, EveryInstructionSetGivesTheBytesOfThePlainLoops)
{
    struct Case
    {
        int W, H, K, P;
    } cases[] = {
        {1, 7, 4, 1},    {2, 5, 9, 1},     {5, 3, 3, 1},     {6, 9, 2, 1},    {11, 13, 40, 2},
        {16, 1, 5, 1},   {17, 31, 7, 3},   {33, 65, 300, 1}, {101, 37, 50, 2}, {257, 129, 17, 1},
        {701, 43, 6, 1}, {701, 43, 6, 2},  {999, 21, 61, 1}, {2000, 300, 200, 1},
    };
    struct Restore
    {
        ~Restore() { MP_SetInstructionLimit(3); }
    } restore;
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.W) + " x " + std::to_string(c.H) + " K=" + std::to_string(c.K) +
                                 " P=" + std::to_string(c.P);
        MP_SetInstructionLimit(0);
        const auto plain = blurWithEveryVectorMember(c.W, c.H, c.K, c.P);
        for (int limit : {1, 2, 3}) {
            EXPECT_EQ(MP_SetInstructionLimit(limit), limit - 1);
            const auto vector = blurWithEveryVectorMember(c.W, c.H, c.K, c.P);
            ASSERT_EQ(vector.size(), plain.size());
            for (size_t m = 0; m < plain.size(); ++m)
                ASSERT_EQ(vector[m], plain[m]) << what << ", member " << m << ", instruction limit " << limit;
        }
    }
}

// Pictures larger than the caches are written past them, two rows at a time
// where the rows are alike aligned (4096 pixels) and one at a time where they
// are not (4100); every instruction set gives the bytes of the plain loops,
// one pass per sweep and two chained.
TEST_F(BoxBlur, PicturesLargerThanTheCachesGiveTheBytesOfThePlainLoopsOnEveryInstructionSet)
{
    struct Restore
    {
        ~Restore() { MP_SetInstructionLimit(3); }
    } restore;
    struct Case
    {
        int W, H, K, P;
    } cases[] = {{4096, 2732, 2, 1}, {4100, 2730, 2, 1}, {4100, 2730, 4, 2}};
    for (const Case& c : cases) {
        const auto src = randomPicture<uint16_t>(size_t(c.W) * c.H * 3, unsigned(c.W + c.K));
        MP_SetInstructionLimit(0);
        auto plain = src;
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, plain.data(), plain.data(), 6, 6), 0);
        for (int limit : {1, 2, 3}) {
            MP_SetInstructionLimit(limit);
            auto vector = src;
            ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.P, c.W, c.H, vector.data(), vector.data(), 6, 6), 0);
            ASSERT_TRUE(vector == plain) << c.W << " x " << c.H << " K=" << c.K << " P=" << c.P << ", limit " << limit;
        }
    }
}

} // namespace

#include "core/MP_calc_blur_rows.h"

namespace {

// One strip row of a single-channel kind on every instruction set against the
// directly summed windows: the extended row holds n + 2r values and one more,
// read where the widest step would stop.
template <class K>
void expectStripRowsMatchTheWindowSums(int lo, int hi)
{
    using T = typename K::T;
    struct Restore
    {
        ~Restore() { MP_SetInstructionLimit(3); }
    } restore;
    for (int n : {1, 2, 3, 7, 15, 16, 17, 31, 32, 33, 47, 63, 65, 127, 1001}) {
        std::vector<int> radii;
        for (int r = 1; r <= 60; ++r)
            radii.push_back(r);
        for (int r : {n + 1, 2 * n + 3, 5 * n + 7})
            radii.push_back(r);
        for (int r : radii) {
            const auto pp = randomPicture<T>(size_t(n) + 2 * size_t(r) + 1, unsigned(n * 131 + r), lo, hi);
            const MP_blur::Scale sc = MP_blur::scaleFor(r);
            std::vector<T> want(static_cast<size_t>(n));
            for (int j = 0; j < n; ++j) {
                int s = 0;
                for (int i = 0; i <= 2 * r; ++i)
                    s += int(pp[size_t(j + i)]);
                want[size_t(j)] = T(mean16(s, r));
            }
            for (int limit : {0, 1, 2, 3}) {
                MP_SetInstructionLimit(limit);
                std::vector<T> got(size_t(n) + 1, T(7));
                MP_blur::hStripRow<K>(pp.data(), got.data(), n, r, sc);
                EXPECT_EQ(got[size_t(n)], T(7)) << "wrote past the row: n=" << n << " r=" << r << " limit " << limit;
                got.resize(size_t(n));
                ASSERT_TRUE(got == want) << "n=" << n << " r=" << r << " limit " << limit;
            }
        }
    }
}

TEST_F(BoxBlur, SingleChannelStripRowsGiveTheWindowSumsOnEveryInstructionSet)
{
    expectStripRowsMatchTheWindowSums<MP_blur::KindU16>(0, 65535);
    expectStripRowsMatchTheWindowSums<MP_blur::KindS16>(-32768, 32767);
    // The extremes of each kind, where a saturating or sign-losing store would show.
    expectStripRowsMatchTheWindowSums<MP_blur::KindU16>(65500, 65535);
    expectStripRowsMatchTheWindowSums<MP_blur::KindS16>(-32768, -32700);
}

// The single-channel planes on the pool, clamped and wrapped, signed and
// unsigned, give the bytes of the plain loops on every instruction set: odd
// widths, rows shorter than a vector step and radii beyond the width.
TEST_F(BoxBlur, SingleChannelPlanesGiveTheBytesOfThePlainLoopsOnEveryInstructionSet)
{
    struct Restore
    {
        ~Restore() { MP_SetInstructionLimit(3); }
    } restore;
    struct Case
    {
        int W, H;
        float K, P;
    } cases[] = {{1, 9, 5, 1},     {7, 5, 3, 1},      {17, 11, 40, 2},  {33, 9, 16, 1},
                 {301, 23, 61, 3}, {1003, 7, 120, 1}, {257, 300, 9, 2}, {4099, 3, 300, 1}};
    const auto run = [](const Case& c) {
        const size_t count = size_t(c.W) * c.H;
        MP_Params p{};
        p.p[0][0] = c.K;
        p.p[1][0] = c.P;
        std::vector<std::vector<uint16_t>> out;
        auto u = randomPicture<uint16_t>(count, unsigned(c.W * 7 + c.H));
        EXPECT_EQ(MP_BlurUnsignedShortBufferNoClip(c.W, c.H, u.data(), u.data(), 2, 2, &p), 0);
        out.push_back(u);
        for (const auto blur : {MP_BlurSignedShortBuffer, MP_BlurSignedShortBufferNoClip}) {
            auto s = randomPicture<int16_t>(count, unsigned(c.W + c.H * 3), -32768, 32767);
            EXPECT_EQ(blur(c.W, c.H, s.data(), s.data(), 2, 2, &p), 0);
            out.emplace_back(reinterpret_cast<const uint16_t*>(s.data()),
                             reinterpret_cast<const uint16_t*>(s.data()) + count);
        }
        return out;
    };
    for (const Case& c : cases) {
        MP_SetInstructionLimit(0);
        const auto plain = run(c);
        for (int limit : {2, 3}) {
            MP_SetInstructionLimit(limit);
            const auto vector = run(c);
            for (size_t m = 0; m < plain.size(); ++m)
                ASSERT_TRUE(vector[m] == plain[m])
                    << c.W << " x " << c.H << " K=" << c.K << " P=" << c.P << ", member " << m << ", limit " << limit;
        }
    }
}

} // namespace
