// De-ghosting: three-level bitmaps and the per-exposure detection and painting.

#include "core/MP_calc_deghost.h"

#include "core/MP_calc_brush.h"
#include "core/MP_calc_estimate.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Bitmap values. The global bitmap and the local one of a noise-free picture hold
// dark, bright and undecided only. With a noise floor the local bitmap also tells a
// flat window (a smooth area, all of it within the noise of its middle) from an
// undecided one, and marks dark and bright values that stand far beyond the noise
// as strong (kStrong added to dark or bright).
constexpr unsigned char kDark = 0, kBright = 1, kUndecided = 2, kFlat = 3, kStrong = 4;
// The noise floor in noise sigmas. The estimate is a mean over the whole picture,
// whose black and clipped parts have no noise, so the floor stands well above it.
constexpr float kFloorSigmas = 8.0f;
// Strong values stand this many floors from the middle of their window.
constexpr int kStrongFloors = 6;
// A flat window counts only between these pixel values: near black or white an
// exposure loses the texture that another one shows.
constexpr int kFlatLowest = 12, kFlatHighest = 239;

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};

// Luminance weights in 14-bit fixed point.
void lumWeights14(int* wr, int* wg, int* wb)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    *wr = int(r * 16384.0f);
    *wg = int(g * 16384.0f);
    *wb = int(b * 16384.0f);
}

// How two bitmap values compare: 1 mismatch, 2 undecided, 0 match. Dark and bright
// (weak or strong) mismatch each other; flat matches flat and mismatches a strong
// value (an object standing out far beyond the noise where the other picture is
// smooth) but leaves a weak one undecided (a brighter exposure shows faint texture
// that the noise of a darker one hides); undecided leaves everything undecided. For
// the values 0, 1 and 2 this is the comparison of the plain three-level bitmaps.
// Looked up with the low three bits; values 6 and 7 do not occur and count as
// undecided.
constexpr unsigned char kPairs[8][8] = {
    {0, 1, 2, 2, 0, 1, 2, 2}, {1, 0, 2, 2, 1, 0, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 0, 1, 1, 2, 2},
    {0, 1, 2, 1, 0, 1, 2, 2}, {1, 0, 2, 1, 1, 0, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2}};

// The bits above the class: the middle of the window in steps of 8 values (local
// bitmap with a noise floor only; 0 means unknown or near black).
constexpr int kLevelShift = 3;
// Texture of a darker exposure counts against a flat master window when, scaled to
// the master's level, it stands this many of the exposure's noise floors from the
// middle: the master's flat window lies within one floor of its own middle.
constexpr int kDarkerTextureFloors = 3;

// Local methods: window radius and the block passes of the detection.
struct LocalMethod
{
    int radius;
    int passes;
};
constexpr LocalMethod kLocalMethods[4] = {{4, 7}, {6, 7}, {5, 7}, {4, 9}};

int currentLocalMethod()
{
    const int m = MP_UI_GetDeGhostLocalMethod();
    return (m >= 0 && m <= 3) ? m : 0; // the setting is stored unchecked
}

// The pixel value 0..255 of a local method.
inline unsigned char localValue(int method, const uint16_t* p, int wr, int wg, int wb)
{
    const unsigned r = p[0], g = p[1], b = p[2];
    unsigned v;
    switch (method) {
    case 1: v = (r + 2 * g + b) >> 10; break;
    case 2: v = (r > g ? (r > b ? r : b) : (g > b ? g : b)) >> 8; break;
    case 3: {
        const unsigned mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
        const unsigned mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
        v = (mx - mn) >> 8;
        break;
    }
    default: v = unsigned(uint64_t(r) * unsigned(wr) + uint64_t(g) * unsigned(wg) + uint64_t(b) * unsigned(wb)) >> 22;
    }
    return (unsigned char)(v > 255 ? 255 : v);
}

// A weak value of the exposure against a flat window of the master is undecided by
// kPairs: texture that the exposure shows and the master's noise hides. That holds
// where the exposure is the brighter picture. Where it is the darker one, the master
// shows the same texture scaled up by the ratio of their levels, against noise no
// larger in its values: texture that would stand well beyond the noise there and
// yet is missing means the two pictures disagree (something moved in or out).
struct DarkerTexture
{
    int method, wr, wg, wb;
    int floor; // the exposure's noise floor; 0 turns the comparison off

    // True for a mismatch of the master's value a with the exposure's value b at
    // pixel p of the exposure's preview.
    bool mismatch(unsigned char a, unsigned char b, const uint16_t* p) const
    {
        const int ca = a & 7, cb = b & 7;
        if (floor <= 0 || ca != kFlat || (cb != kDark && cb != kBright))
            return false;
        const int la = a >> kLevelShift, lb = b >> kLevelShift;
        if (lb == 0 || la <= lb)
            return false; // exposure as bright as the master or brighter there, or unknown
        // The window's middle is known to a step of the level: its centre.
        const int middle = (lb << kLevelShift) + (1 << (kLevelShift - 1));
        const int deviation = std::abs(int(localValue(method, p, wr, wg, wb)) - middle);
        return deviation * la > kDarkerTextureFloors * floor * lb;
    }
};

// A 256-bin histogram with 16 coarse bins for quick percentile look-ups.
struct WindowHistogram
{
    int fine[256];
    int coarse[16];
    int count;

    void clear()
    {
        memset(fine, 0, sizeof(fine));
        memset(coarse, 0, sizeof(coarse));
        count = 0;
    }
    void add(unsigned v)
    {
        ++fine[v];
        ++coarse[v >> 4];
        ++count;
    }
    void remove(unsigned v)
    {
        --fine[v];
        --coarse[v >> 4];
        --count;
    }
    // The smallest value whose cumulative count exceeds k.
    int above(int k) const
    {
        int cumulative = 0, c = 0;
        while (c < 15 && cumulative + coarse[c] <= k)
            cumulative += coarse[c++];
        int v = c << 4;
        const int last = (c << 4) + 15;
        while (v < last && cumulative + fine[v] <= k)
            cumulative += fine[v++];
        return v;
    }
};

// The noise floor of the local bitmap in pixel values (0..255): a value counts as
// bright or dark only when it stands at least this far from the middle of its
// window. The window's 45 % and 55 % points lie within the noise of a flat or dark
// area, so without the floor noise alone decides such pixels, differently in every
// exposure, and a static area is taken for motion. The floor comes from the
// picture's own noise (the core's noise estimate, a sigma of 0..1 channel values).
int localNoiseFloor(const uint16_t* rgb48, int width, int height)
{
    const float sigma = MP_UI_CalcOptimizeDeNoiseValue(width, height, rgb48, 1) * 0.1f;
    return int(std::ceil(kFloorSigmas * sigma * 255.0f));
}

// Local bitmap over the value plane given by value(x, y), with the noise floor of
// the picture (0 leaves the 45 % and 55 % points alone).
template <typename Value>
void classifyLocal(int method, int radius, int noiseFloor, int width, int height, unsigned char* bitmap, Value value)
{
    WindowHistogram hist;
    for (int y = 0; y < height; ++y) {
        hist.clear();
        // The diamond around (0, y), clipped to the picture.
        for (int j = -radius; j <= radius; ++j) {
            const int yy = y + j;
            if (yy < 0 || yy >= height)
                continue;
            const int reach = radius - (j < 0 ? -j : j);
            for (int xx = 0; xx <= reach && xx < width; ++xx)
                hist.add(value(xx, yy));
        }
        unsigned char* out = bitmap + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                // Slide the diamond one column to the right.
                for (int j = -radius; j <= radius; ++j) {
                    const int yy = y + j;
                    if (yy < 0 || yy >= height)
                        continue;
                    const int reach = radius - (j < 0 ? -j : j);
                    const int leaving = x - 1 - reach, entering = x + reach;
                    if (leaving >= 0)
                        hist.remove(value(leaving, yy));
                    if (entering < width)
                        hist.add(value(entering, yy));
                }
            }
            const int u = hist.count;
            int lo = hist.above(u * 45 / 100);
            int hi = hist.above(u * 55 / 100);
            int middle = 0;
            if (noiseFloor > 0) {
                middle = (lo + hi) >> 1;
                lo = MP_imin(lo, middle - noiseFloor);
                hi = MP_imax(hi, middle + noiseFloor);
            }
            const int v = value(x, y);
            unsigned char c = kUndecided;
            if (method == 0) {
                if (v > hi && v <= 247)
                    c = kBright;
                else if (v > 8 && v < lo)
                    c = kDark;
            } else {
                if (v > hi)
                    c = kBright;
                else if (v < lo)
                    c = kDark;
            }
            if (noiseFloor > 0) {
                const int strong = kStrongFloors * noiseFloor;
                if (c != kUndecided && (v > middle + strong || v < middle - strong))
                    c |= kStrong;
                // A well exposed window whose 10 % and 90 % points lie within the noise
                // of its middle is flat.
                else if (c == kUndecided && middle >= kFlatLowest && middle <= kFlatHighest &&
                         hist.above(u / 10) >= middle - noiseFloor && hist.above(u * 9 / 10) <= middle + noiseFloor)
                    c = kFlat;
            }
            // With a noise floor the window's middle (in steps of 8 values) rides in the
            // bits above the class, for the comparison of texture against a flat window.
            if (noiseFloor > 0)
                c = (unsigned char)(c | ((MP_imin(middle, 255) >> kLevelShift) << kLevelShift));
            out[x] = c;
        }
    }
}

} // namespace

void MP_convertToDeGhostMTB(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* p45,
                            float* p55)
{
    if (!rgb48 || !bitmap || width <= 0 || height <= 0)
        return;
    int wr, wg, wb;
    lumWeights14(&wr, &wg, &wb);
    auto bin = [&](const uint16_t* p) {
        const uint64_t v = (uint64_t(p[0]) * unsigned(wr) + uint64_t(p[1]) * unsigned(wg) +
                            uint64_t(p[2]) * unsigned(wb)) >> 16;
        return int(v > 16383 ? 16383 : v);
    };
    std::unique_ptr<int[]> histogram(new (std::nothrow) int[16384]());
    if (!histogram)
        return;
    const int sx = MP_imax(1, width / 400), sy = MP_imax(1, height / 400);
    int n = 0;
    for (int y = 0; y < height; y += sy) {
        const uint16_t* row = rgb48 + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx, ++n)
            ++histogram[bin(row + size_t(x) * 3)];
    }
    const int m45 = n * 45 / 100, m55 = n * 55 / 100;
    for (int k = 1; k < 16384; ++k)
        histogram[k] += histogram[k - 1];
    float q45 = 0.0f, q55 = 1.0f;
    bool found45 = false, found55 = false;
    for (int k = 0; k + 1 < 16384; ++k) {
        if (!found45 && histogram[k] < m45 && histogram[k + 1] >= m45) {
            q45 = float(k) / 16383.0f;
            found45 = true;
        }
        if (!found55 && histogram[k] < m55 && histogram[k + 1] >= m55) {
            q55 = float(k) / 16383.0f;
            found55 = true;
        }
    }
    const int lo = int(q45 * 16383.0f), hi = int(q55 * 16383.0f);
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = rgb48 + size_t(y) * size_t(width) * 3;
        unsigned char* out = bitmap + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const int b = bin(row + size_t(x) * 3);
            out[x] = b < lo ? kDark : (b > hi ? kBright : kUndecided);
        }
    }
    if (p45)
        *p45 = q45;
    if (p55)
        *p55 = q55;
}

namespace
{

// The local bitmap of a picture whose noise floor is known.
void localBitmap(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, int noiseFloor)
{
    const int method = currentLocalMethod();
    const int radius = kLocalMethods[method].radius;
    int wr, wg, wb;
    lumWeights14(&wr, &wg, &wb);
    std::unique_ptr<unsigned char, FreeDeleter> plane(
        static_cast<unsigned char*>(malloc(size_t(width) * size_t(height))));
    if (plane) {
        unsigned char* v = plane.get();
        const size_t pixels = size_t(width) * size_t(height);
        for (size_t i = 0; i < pixels; ++i)
            v[i] = localValue(method, rgb48 + i * 3, wr, wg, wb);
        classifyLocal(method, radius, noiseFloor, width, height, bitmap,
                      [v, width](int x, int y) { return unsigned(v[size_t(y) * size_t(width) + x]); });
    } else {
        classifyLocal(method, radius, noiseFloor, width, height, bitmap, [=](int x, int y) {
            return unsigned(localValue(method, rgb48 + (size_t(y) * size_t(width) + x) * 3, wr, wg, wb));
        });
    }
}

} // namespace

void MP_convertToDeGhostMTBlocal(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* p45,
                                 float* p55)
{
    if (p45)
        *p45 = 0.45f;
    if (p55)
        *p55 = 0.55f;
    if (!rgb48 || !bitmap || width <= 0 || height <= 0)
        return;
    localBitmap(rgb48, bitmap, width, height, localNoiseFloor(rgb48, width, height));
}

int MP_CalcDeGhost(int previewWidth, int previewHeight, int width, int height, unsigned short* preview,
                   unsigned char* reference, float sharpness, short* previewWeightmap, short* weightmap)
{
    const int w = previewWidth, h = previewHeight;
    if (!preview || !reference || !previewWeightmap || !weightmap || w <= 0 || h <= 0 || width <= 0 || height <= 0)
        return -2;
    std::unique_ptr<unsigned char, FreeDeleter> own(static_cast<unsigned char*>(malloc(size_t(w) * size_t(h))));
    if (!own)
        return -1;
    unsigned char* bitmap = own.get();
    const bool local = MP_UI_GetDeGhostLocalMode() != 0;
    float p45 = 0.45f, p55 = 0.55f;
    // The exposure's noise floor serves its local bitmap and the darker-texture test.
    const int noiseFloor = local ? localNoiseFloor(preview, w, h) : 0;
    if (local)
        localBitmap(preview, bitmap, w, h, noiseFloor);
    else
        MP_convertToDeGhostMTB(preview, bitmap, w, h, &p45, &p55);
    DarkerTexture darker{currentLocalMethod(), 0, 0, 0, noiseFloor};
    lumWeights14(&darker.wr, &darker.wg, &darker.wb);
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * sharpness;
    printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(p45), double(p55));
    if (p45 <= 0.02f || p45 >= 0.98f || p55 <= 0.02f || p55 >= 0.98f)
        return 0; // almost black or almost white: nothing to compare

    static const int kBlockSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    const int passes = kLocalMethods[currentLocalMethod()].passes;
    float f = MP_UI_GetPreviewScalingFactor();
    if (!(f > 0.0f))
        f = float(w) / float(width); // no factor set: the maps' own ratio
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    int result = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const int S = kBlockSizes[pass];
        const float radius = 66.0f * MP_pow(float(S) * 0.0625f, 0.8f);
        for (int by = 0; by < h; by += S) {
            const int bh = MP_imin(S, h - by);
            for (int bx = 0; bx < w; bx += S) {
                const int bw = MP_imin(S, w - bx);
                int mismatches = 0, undecided = 0;
                for (int y = by; y < by + bh; ++y) {
                    const unsigned char* a = reference + size_t(y) * size_t(w);
                    const unsigned char* b = bitmap + size_t(y) * size_t(w);
                    for (int x = bx; x < bx + bw; ++x) {
                        int pair = kPairs[a[x] & 7][b[x] & 7];
                        if (pair == 2 && darker.mismatch(a[x], b[x], preview + (size_t(y) * size_t(w) + x) * 3))
                            pair = 1;
                        undecided += pair >> 1;
                        mismatches += pair & 1;
                    }
                }
                const float t = float(bw * bh);
                const float share = float(mismatches) / t;
                if (!(share > minError && float(undecided) / t < 0.65f))
                    continue;
                for (int y = by; y < by + bh; ++y)
                    memset(bitmap + size_t(y) * size_t(w) + bx, kUndecided, size_t(bw));
                const float s = -sharpness * MP_pow(share, 0.25f);
                const float cx = float(bx + S / 2), cy = float(by + S / 2);
                MP_BrushPaintType(0, w, h, previewWeightmap, cx, cy, radius, s);
                if (panorama) {
                    MP_BrushPaintType(0, w, h, previewWeightmap, cx + float(w), cy, radius, s);
                    MP_BrushPaintType(0, w, h, previewWeightmap, cx - float(w), cy, radius, s);
                }
                const float fx = cx / f, fy = cy / f, fr = radius / f;
                MP_BrushPaintType(0, width, height, weightmap, fx, fy, fr, s);
                if (panorama) {
                    MP_BrushPaintType(0, width, height, weightmap, fx + float(width), fy, fr, s);
                    MP_BrushPaintType(0, width, height, weightmap, fx - float(width), fy, fr, s);
                }
                result = 1;
            }
        }
    }
    return result;
}
