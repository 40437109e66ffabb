// Alignment settings: the four quality presets of the alignment searches.

#include "core/MP_calc_align.h"
#include "core/MP_calc_mtb.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
float MP_align_multipass_minimumimprove = 0.002f;
int MP_align_mulitpass_maxpasses = 5;
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_equallinesx_stop = 2147483647;
int MP_align_scroll_equallinesy_stop = 30;
int MP_align_scroll_abtastrate = 37;
int MP_align_detail_equallines_stop = 30;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrateC = 100;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_abtastrateC = 100;

unsigned int* MP_Brush_buffer = nullptr;

namespace {
struct AlignPreset
{
    int maxpasses;
    float scrollRadius;
    int scrollYStop;
    int detailStop;
    float zoomPercent;
    int zoomSteps, zoomCenterSteps, zoomRate, zoomRateC;
    float rotateMaxAngle;
    int rotateSteps, rotateCenterSteps, rotateRate, rotateRateC;
};
const AlignPreset s_presets[4] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80},
    {5, 0.1f, 30, 30, 0.1f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100},
};
} // namespace

int MP_UI_SetAlignQualityValues(int quality)
{
    if (unsigned(quality) > 3u)
        quality = 1;
    const AlignPreset& p = s_presets[quality];
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_multipass_minimumimprove = 0.002f;
    MP_align_mulitpass_maxpasses = p.maxpasses;
    MP_align_scroll_radius = p.scrollRadius;
    MP_align_scroll_equallinesx_stop = 2147483647;
    MP_align_scroll_equallinesy_stop = p.scrollYStop;
    MP_align_scroll_abtastrate = 37;
    MP_align_detail_equallines_stop = p.detailStop;
    MP_align_zoom_percent = p.zoomPercent;
    MP_align_zoom_steps = p.zoomSteps;
    MP_align_zoom_centersteps = p.zoomCenterSteps;
    MP_align_zoom_abtastrate = p.zoomRate;
    MP_align_zoom_abtastrateC = p.zoomRateC;
    MP_align_rotate_maxangle = p.rotateMaxAngle;
    MP_align_rotate_anglesteps = p.rotateSteps;
    MP_align_rotate_centersteps = p.rotateCenterSteps;
    MP_align_rotate_abtastrate = p.rotateRate;
    MP_align_rotate_abtastrateC = p.rotateRateC;

    if (MP_UI_GetShowExecuteKernelOutput()) {
        printf("------------------------------------ \n");
        printf("Align Quality: %d\r\n", quality);
        printf("---------------- \n");
        printf("MP_align_scroll_radius: %f\r\n", MP_align_scroll_radius);
        printf("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
        printf("\n");
        printf("MP_align_zoom_percent: %f\r\n", MP_align_zoom_percent);
        printf("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
        printf("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
        printf("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
        printf("\n");
        printf("MP_align_rotate_maxangle: %f\r\n", MP_align_rotate_maxangle);
        printf("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
        printf("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
        printf("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
        printf("------------------------------------ \n");
    }
    return quality;
}

// --- Alignment searches ---------------------------------------------------------------------

namespace {

// Offset order of the searches: 0, -1, +1, -2, +2, ...
inline int alignOffset(int k) { return (k & 1) ? -((k + 1) / 2) : (k + 1) / 2; }

inline int clampIndex(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// Copies a width x height RGB48 picture on all cores.
void copyPicture(uint16_t* dst, const uint16_t* src, int width, int height)
{
    const size_t row = size_t(width) * 3;
    MP_RunRowBandsUnlocked(width, height, [&](int first, int end) {
        memcpy(dst + size_t(first) * row, src + size_t(first) * row, size_t(end - first) * row * sizeof(uint16_t));
    });
}

// The three parts of a search's working memory, taken from the caller's buffer or
// allocated (and freed again by the destructor).
struct AlignWork
{
    unsigned char* bitmap = nullptr;
    unsigned char* scratch = nullptr;
    uint16_t* corrected = nullptr;
    bool owned = false;

    bool take(void* buffer, int width, int height)
    {
        const size_t n = size_t(width) * size_t(height);
        if (buffer) {
            bitmap = static_cast<unsigned char*>(buffer);
            scratch = bitmap + n;
            corrected = reinterpret_cast<uint16_t*>(scratch + n);
        } else {
            owned = true;
            bitmap = static_cast<unsigned char*>(malloc(n));
            scratch = static_cast<unsigned char*>(malloc(n));
            corrected = static_cast<uint16_t*>(malloc(n * 6));
        }
        return bitmap && scratch && corrected;
    }
    ~AlignWork()
    {
        if (owned) {
            free(bitmap);
            free(scratch);
            free(corrected);
        }
    }
};

// Buffers whose bitmap part may carry the smoothed bitmap of the picture last searched
// with them, for the next search of the same picture.
struct KeptBitmap
{
    const void* buffer;
    const uint16_t* image;
    int width, height;
    float low, median, high;
    bool valid;
};
std::mutex s_keptMutex;
std::vector<KeptBitmap> s_kept;

KeptBitmap* keptFor(const void* buffer)
{
    for (KeptBitmap& k : s_kept)
        if (k.buffer == buffer)
            return &k;
    return nullptr;
}

// The bitmap that `buffer` carries for `image`: true (and the levels) when it is there.
bool takeKeptBitmap(const void* buffer, const uint16_t* image, int width, int height, float& low, float& median,
                    float& high)
{
    if (!buffer)
        return false;
    std::lock_guard<std::mutex> lock(s_keptMutex);
    const KeptBitmap* k = keptFor(buffer);
    if (!k || !k->valid || k->image != image || k->width != width || k->height != height)
        return false;
    low = k->low;
    median = k->median;
    high = k->high;
    return true;
}

// Notes what the bitmap part of `buffer` holds now: the smoothed bitmap of `image`
// with its levels, or (image null) nothing of use.
void noteKeptBitmap(const void* buffer, const uint16_t* image, int width, int height, float low, float median,
                    float high)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(s_keptMutex);
    if (KeptBitmap* k = keptFor(buffer))
        *k = {buffer, image, width, height, low, median, high, image != nullptr};
}

// Common frame, steps 3 to 5: working memory, the exposure's bitmap and the
// information test. Returns 0 or the status (-1, -3) that ends the search.
int alignBegin(AlignWork& work, void* buffer, const uint16_t* image, int width, int height,
               const unsigned char* referenceBitmap, bool flatTest)
{
    if (!work.take(buffer, width, height) || !referenceBitmap)
        return -1;
    float low = 0.0f, median = 0.0f, high = 0.0f;
    const bool kept = takeKeptBitmap(buffer, image, width, height, low, median, high);
    if (!kept) {
        noteKeptBitmap(buffer, nullptr, 0, 0, 0.0f, 0.0f, 0.0f);
        MP_convertToMTB(image, work.bitmap, width, height, &low, &median, &high);
    }
    if (high < 0.001f || low > 0.999f)
        return -3;
    if (flatTest && MP_fabs(low - median) < 0.0001f && MP_fabs(high - median) < 0.0001f)
        return -3;
    if (!kept) {
        MP_smoothMTB(2, width, height, work.bitmap, work.scratch);
        noteKeptBitmap(buffer, image, width, height, low, median, high);
    }
    return 0;
}

// Step 6's test once c0 is known: stores it and answers -4 for an aligned exposure.
int alignBefore(float c0, float* congruenceBefore)
{
    if (congruenceBefore)
        *congruenceBefore = c0;
    return c0 >= MP_def_pic_percentil_for_equal ? -4 : 0;
}

// Steps 7 and 8: measures the corrected image (or takes the search's own score) and
// copies it over the image when it improves the match enough. Returns 0 or -5.
int alignAccept(AlignWork& work, void* buffer, uint16_t* image, int width, int height,
                const unsigned char* referenceBitmap, float c0, float* congruenceAfter, bool useOwnScore,
                float ownScore)
{
    float after = ownScore;
    float low = 0.0f, median = 0.0f, high = 0.0f;
    if (!useOwnScore) {
        // The bitmap part now holds the corrected picture's bitmap.
        noteKeptBitmap(buffer, nullptr, 0, 0, 0.0f, 0.0f, 0.0f);
        MP_convertToMTB(work.corrected, work.bitmap, width, height, &low, &median, &high);
        MP_smoothMTB(2, width, height, work.bitmap, work.scratch);
        after = MP_calcMTBcongruence(referenceBitmap, work.bitmap, width, height);
    }
    if (congruenceAfter)
        *congruenceAfter = after;
    if (after > c0 + MP_align_minimum_improvement && after >= MP_def_pic_min_equality) {
        copyPicture(image, work.corrected, width, height);
        // The picture is the corrected one now, whose bitmap was just made (or not).
        if (!useOwnScore)
            noteKeptBitmap(buffer, image, width, height, low, median, high);
        else
            noteKeptBitmap(buffer, nullptr, 0, 0, 0.0f, 0.0f, 0.0f);
        return 0;
    }
    return -5;
}

void alignReport(const char* format, const float* before, const float* after, double start)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf(format, double(before ? *before : 0.0f), double(after ? *after : 0.0f), MP_UI_CalcTimeDifference(start));
}

// Sampled score of the shift (dx, dy); -1 when it cannot beat `best`.
struct ScrollScore
{
    const unsigned char* ref;
    const unsigned char* bmp;
    int width, height, sx, sy;

    bool better(int dx, int dy, float best, float& score) const
    {
        const int x0 = MP_imax(0, -dx), x1 = MP_imin(width, width - dx);
        const int y0 = MP_imax(0, -dy), y1 = MP_imin(height, height - dy);
        if (x1 <= x0 || y1 <= y0)
            return false;
        const int64_t cols = (x1 - x0 + sx - 1) / sx, rows = (y1 - y0 + sy - 1) / sy;
        const int64_t n = cols * rows;
        const int64_t limit = int64_t(float(n) * best);
        int64_t count = 0, remaining = n;
        for (int y = y0; y < y1; y += sy) {
            const unsigned char* r = ref + size_t(y) * size_t(width);
            const unsigned char* e = bmp + size_t(y + dy) * size_t(width) + dx;
            for (int x = x0; x < x1; x += sx)
                count += r[x] == e[x];
            remaining -= cols;
            if (count + remaining < limit)
                return false;
        }
        if (float(count) > float(n) * best) {
            score = float(count) / float(n);
            return true;
        }
        return false;
    }
};

// Offset range D of the shift search: offsets run over -D/2 .. D/2.
int scrollRange(int width, int height, float radiusFactor)
{
    return MP_imax(0, 2 * int(float(height + width) * 0.5f * MP_align_scroll_radius * radiusFactor));
}

// The shift search proper: offsets in the order 0, -1, +1, ... vertically, and so
// within each row of offsets, with its stopping rules. Returns the best score.
float scrollSearch(const ScrollScore& score, int range, int& bestX, int& bestY)
{
    const float enough = MP_def_pic_percentil_for_equal;
    const int stopX = MP_align_scroll_equallinesx_stop / 2, stopY = MP_align_scroll_equallinesy_stop / 2;
    float best = 0.0f;
    bestX = 0;
    bestY = 0;
    // Phase 0: offset 0; phase 1: the negative offsets; phase 2: the positive ones.
    auto phaseIndices = [range](int phase, int& first, int& step) {
        first = phase == 0 ? 0 : phase;
        step = phase == 0 ? range + 1 : 2;
    };
    for (int pv = 0; pv < 3 && best < enough; ++pv) {
        int kv, stepv;
        phaseIndices(pv, kv, stepv);
        float rememberedY = best;
        int sameY = 0;
        for (; kv <= range && best < enough; kv += stepv) {
            const int dy = alignOffset(kv);
            for (int ph = 0; ph < 3 && best < enough; ++ph) {
                int kh, steph;
                phaseIndices(ph, kh, steph);
                float rememberedX = best;
                int sameX = 0;
                for (; kh <= range && best < enough; kh += steph) {
                    const int dx = alignOffset(kh);
                    float s;
                    if (score.better(dx, dy, best, s)) {
                        best = s;
                        bestX = dx;
                        bestY = dy;
                    }
                    if (best == rememberedX) {
                        if (++sameX >= stopX)
                            break;
                    } else {
                        rememberedX = best;
                        sameX = 0;
                    }
                }
            }
            if (best == rememberedY) {
                if (++sameY >= stopY)
                    break;
            } else {
                rememberedY = best;
                sameY = 0;
            }
        }
    }
    return best;
}

struct Corners
{
    float x[4], y[4]; // (0,0), (w,0), (0,h), (w,h) rotated about the centre
};

Corners rotatedCorners(int width, int height, float angle, float cx, float cy)
{
    const float ca = cosf(angle), sa = sinf(angle);
    const float X[4] = {0.0f, float(width), 0.0f, float(width)};
    const float Y[4] = {0.0f, 0.0f, float(height), float(height)};
    Corners c;
    for (int i = 0; i < 4; ++i) {
        c.x[i] = cx + (X[i] - cx) * ca - (Y[i] - cy) * sa;
        c.y[i] = cy + (X[i] - cx) * sa + (Y[i] - cy) * ca;
    }
    return c;
}

bool isCentre(float cx, float cy, int width, int height)
{
    return MP_fabs(float(width) * 0.5f - cx) < 0.001f && MP_fabs(float(height) * 0.5f - cy) < 0.001f;
}

} // namespace

int MP_UI_buildAlignmentScroll(void* buffer, unsigned short* reference, unsigned short* image, int width,
                               int height, float* congruenceBefore, float /*accuracy*/, float radiusFactor,
                               float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                               unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
    if (!reference || !image || width <= 0 || height <= 0)
        return -2;
    AlignWork work;
    int status = alignBegin(work, buffer, image, width, height, referenceBitmap, true);
    float c0 = 0.0f;
    if (status == 0) {
        c0 = MP_calcMTBcongruence(referenceBitmap, work.bitmap, width, height);
        status = alignBefore(c0, congruenceBefore);
    }
    if (status == 0) {
        const ScrollScore score{referenceBitmap, work.bitmap, width, height,
                                MP_imax(1, width / MP_align_scroll_abtastrate),
                                MP_imax(1, height / MP_align_scroll_abtastrate)};
        int bestX = 0, bestY = 0;
        scrollSearch(score, scrollRange(width, height, radiusFactor), bestX, bestY);
        if (bestX == 0 && bestY == 0) {
            status = -5;
        } else {
            MP_RunRowBandsUnlocked(width, height, [&](int first, int end) {
                for (int y = first; y < end; ++y) {
                    const uint16_t* src = image + size_t(clampIndex(y + bestY, height - 1)) * size_t(width) * 3;
                    uint16_t* dst = work.corrected + size_t(y) * size_t(width) * 3;
                    for (int x = 0; x < width; ++x) {
                        const uint16_t* p = src + size_t(clampIndex(x + bestX, width - 1)) * 3;
                        dst[x * 3] = p[0];
                        dst[x * 3 + 1] = p[1];
                        dst[x * 3 + 2] = p[2];
                    }
                }
            });
            status = alignAccept(work, buffer, image, width, height, referenceBitmap, c0, congruenceAfter, false, 0.0f);
            if (status == 0) {
                if (left)
                    *left -= bestX;
                if (top)
                    *top -= bestY;
                if (right)
                    *right -= bestX;
                if (bottom)
                    *bottom -= bestY;
            }
        }
    }
    alignReport("AlignScroll %f -> %f | Time:%9.2f ms \r\n", congruenceBefore, congruenceAfter, start);
    return status;
}

namespace {

// Rotation score of a turn by `angle` about (cx, cy) followed by the move (tx, ty):
// reference pixel (x, y) is compared with the exposure's bitmap at its turned
// position plus (tx, ty). With no move it is the rotation score itself.
float rotateScore(const unsigned char* referenceBitmap, const unsigned char* bitmap, int width, int height,
                  float angle, float cx, float cy, float tx, float ty, float best)
{
    const int rate = isCentre(cx, cy, width, height) ? MP_align_rotate_abtastrateC : MP_align_rotate_abtastrate;
    const int sx = MP_imax(1, width / MP_imax(1, rate)), sy = MP_imax(1, height / MP_imax(1, rate));
    const int64_t K = int64_t(width / sx) * height / sy;
    const int64_t C = (width + sx - 1) / sx;
    const int64_t M = best > 0.0f ? int64_t(float(K) * best) : 0;
    Corners c = rotatedCorners(width, height, angle, cx, cy);
    for (int i = 0; i < 4; ++i) {
        c.x[i] += tx;
        c.y[i] += ty;
    }
    const float invH = 1.0f / float(height), invW = 1.0f / float(width);
    int64_t count = 0;
    int r = 0;
    for (int y = 0; y < height; y += sy, ++r) {
        const float t = float(y) * invH;
        const float lx = c.x[0] + (c.x[2] - c.x[0]) * t, ly = c.y[0] + (c.y[2] - c.y[0]) * t;
        const float rx = c.x[1] + (c.x[3] - c.x[1]) * t, ry = c.y[1] + (c.y[3] - c.y[1]) * t;
        const unsigned char* refRow = referenceBitmap + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += sx) {
            const float u = float(x) * invW;
            const int ix = int(lx + (rx - lx) * u), iy = int(ly + (ry - ly) * u);
            if (ix >= 0 && ix < width && iy >= 0 && iy < height)
                count += refRow[x] == bitmap[size_t(iy) * size_t(width) + size_t(ix)];
        }
        if (best > 0.0f && count + K - int64_t(r - 1) * C < M)
            break;
    }
    return float(count) / float(K > 1 ? K : 1);
}

// A turn must beat the best pure move from the same start by this much (rotation
// score), so that sampling noise never turns a frame that was only moved.
constexpr float kTurnMargin = 0.002f;

// A turn by `angle` about the centre followed by the move (tx, ty): the move climbs
// from where it is to the best of its eight neighbours until none is better. The
// move and its score are left in (tx, ty) and returned.
float climbMove(const unsigned char* referenceBitmap, const unsigned char* bitmap, int width, int height,
                float angle, float& tx, float& ty)
{
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    float best = rotateScore(referenceBitmap, bitmap, width, height, angle, cx, cy, tx, ty, 0.0f);
    for (int step = 0; step < 32; ++step) {
        float bx = tx, by = ty, b = best;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                if (ox == 0 && oy == 0)
                    continue;
                const float sc = rotateScore(referenceBitmap, bitmap, width, height, angle, cx, cy,
                                             tx + float(ox), ty + float(oy), b);
                if (sc > b) {
                    b = sc;
                    bx = tx + float(ox);
                    by = ty + float(oy);
                }
            }
        if (b <= best)
            break;
        best = b;
        tx = bx;
        ty = by;
    }
    return best;
}

// The best pure move: the shift search's own order and sampling find it, the climb
// then scores it as the turns are scored.
float bestMove(const unsigned char* referenceBitmap, const unsigned char* bitmap, int width, int height, float& tx,
               float& ty)
{
    const ScrollScore score{referenceBitmap, bitmap, width, height, MP_imax(1, width / MP_align_scroll_abtastrate),
                            MP_imax(1, height / MP_align_scroll_abtastrate)};
    int dx = 0, dy = 0;
    scrollSearch(score, scrollRange(width, height, 1.0f), dx, dy);
    tx = float(dx);
    ty = float(dy);
    return climbMove(referenceBitmap, bitmap, width, height, 0.0f, tx, ty);
}

// Sums over the green channel of the reference tile [x0, x1) x [y0, y1) (every
// `spacing`-th pixel) and of the exposure under a turn (ca = cos, sa = sin) about the
// centre and the move (tx, ty), for their correlation; empty (n = 0) when the
// exposure's tile leaves the picture.
struct TileSums
{
    double a = 0, b = 0, ab = 0, aa = 0, bb = 0;
    int n = 0;
    double varianceA() const { return n > 0 ? aa / n - (a / n) * (a / n) : 0.0; }
    double varianceB() const { return n > 0 ? bb / n - (b / n) * (b / n) : 0.0; }
    double correlation() const
    {
        if (n == 0)
            return 0.0;
        const double cov = ab / n - (a / n) * (b / n), va = varianceA(), vb = varianceB();
        return va > 0.0 && vb > 0.0 ? cov / std::sqrt(va * vb) : 0.0;
    }
};

TileSums tileSums(const uint16_t* reference, const uint16_t* image, int width, int height, float ca, float sa,
                  float tx, float ty, int x0, int y0, int x1, int y1, int spacing)
{
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    // Positions are taken half a pixel up, so that truncation rounds them.
    const float ox = cx + tx + 0.5f, oy = cy + ty + 0.5f;
    const float stepX = float(spacing) * ca, stepY = float(spacing) * sa;
    // Integer sums: a tile has far fewer than 2^21 samples, so every sum stays below
    // 2^53 and converts to the double it would have been summed to.
    uint64_t sa1 = 0, sb1 = 0, sab = 0, saa = 0, sbb = 0;
    int n = 0;
    for (int y = y0; y < y1; y += spacing) {
        const uint16_t* refRow = reference + size_t(y) * size_t(width) * 3 + 1;
        const float X0 = float(x0) - cx, Y = float(y) - cy;
        float fx = ox + X0 * ca - Y * sa, fy = oy + X0 * sa + Y * ca;
        for (int x = x0; x < x1; x += spacing, fx += stepX, fy += stepY) {
            const int ix = int(fx), iy = int(fy);
            if (fx < 0.0f || fy < 0.0f || ix >= width || iy >= height)
                return TileSums{}; // the tile leaves the picture
            const uint64_t a = refRow[size_t(x) * 3], b = image[(size_t(iy) * size_t(width) + size_t(ix)) * 3 + 1];
            sa1 += a;
            sb1 += b;
            sab += a * b;
            saa += a * a;
            sbb += b * b;
            ++n;
        }
    }
    TileSums t;
    t.a = double(sa1);
    t.b = double(sb1);
    t.ab = double(sab);
    t.aa = double(saa);
    t.bb = double(sbb);
    t.n = n;
    return t;
}

// Where the vertex of the parabola through (-1, l), (0, m), (1, r) lies.
double parabolaVertex(double l, double m, double r)
{
    const double den = l - 2.0 * m + r;
    return den < 0.0 ? std::clamp(0.5 * (l - r) / den, -0.5, 0.5) : 0.0;
}

// The turn found by scores over the whole picture is coarse: a turn of a tenth of a
// degree moves the corners of a picture by a pixel or two and changes its bitmap
// score hardly more than noise. Local moves are far more telling. Every textured
// tile of a grid is matched on its own under the turn and move found so far, by the
// correlation of its green channel (which a different exposure changes in
// brightness, not in shape); the tiles' remaining moves, to a fraction of a pixel,
// are then fitted by a small turn and move. The turn is taken only when it explains
// the tiles' moves clearly better than a move alone and is visible (half a pixel at
// the farthest tile); otherwise only the move is refined. Returns false when too few
// tiles found their place.
bool refineByTiles(const uint16_t* reference, const uint16_t* image, int width, int height, float& angle,
                   float& tx, float& ty)
{
    constexpr int kCols = 5, kRows = 4, kSteps = 5;
    constexpr double kEvenTile = 400.0 * 400.0; // variance of a tile without structure
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    const int tileW = width / (kCols + 1), tileH = height / (kRows + 1);
    if (tileW < 16 || tileH < 16)
        return false;
    // The tiles look kSteps steps of `step` pixels to each side (10 pixels on a
    // picture 1200 pixels wide, farther on larger ones) with sparse samples, then
    // down to the pixel around the best place with denser samples.
    const int reach = MP_imax(2 * kSteps, (width + 60) / 120), step = MP_imax(1, reach / kSteps);
    const int coarse = MP_imax(2, tileW / 64), fine = MP_imax(2, tileW / 128);
    const float ca = cosf(angle), sa = sinf(angle);
    struct Tile
    {
        float X, Y, dx, dy, weight;
    };
    // Every tile is matched on its own (on all cores for large pictures); the
    // usable ones are then taken in grid order.
    struct Found
    {
        bool usable = false;
        Tile tile{};
    };
    Found found[kCols * kRows];
    auto matchTile = [&](int index) {
        const int i = index % kCols, j = index / kCols;
        const int x0 = tileW / 2 + i * tileW, y0 = tileH / 2 + j * tileH;
        const int x1 = x0 + tileW, y1 = y0 + tileH;
        auto correlationAt = [&](int ox, int oy, int spacing, bool& usable) {
            const TileSums t = tileSums(reference, image, width, height, ca, sa, tx + float(ox),
                                        ty + float(oy), x0, y0, x1, y1, spacing);
            usable = t.n > 0 && t.varianceA() > kEvenTile && t.varianceB() > kEvenTile;
            return t.correlation();
        };
        double best = -2.0;
        int bx = 0, by = 0;
        bool usable = true;
        for (int oy = -kSteps; oy <= kSteps && usable; ++oy)
            for (int ox = -kSteps; ox <= kSteps && usable; ++ox) {
                const double c = correlationAt(ox * step, oy * step, coarse, usable);
                if (c > best) {
                    best = c;
                    bx = ox;
                    by = oy;
                }
            }
        if (!usable || std::abs(bx) == kSteps || std::abs(by) == kSteps)
            return; // an even or clipped tile, or no clear place within reach
        // Down from the coarse place with denser samples: at each distance the best
        // of the eight neighbours is followed until the place itself is best, then
        // the distance halves; at one pixel the parabola gives the fraction.
        int ax = bx * step, ay = by * step;
        double score[3][3];
        for (int h = MP_imax(1, step / 2), moves = 0; usable && moves < 4 * kSteps;) {
            for (int oy = -1; oy <= 1 && usable; ++oy)
                for (int ox = -1; ox <= 1 && usable; ++ox)
                    score[oy + 1][ox + 1] = correlationAt(ax + ox * h, ay + oy * h, fine, usable);
            if (!usable)
                break;
            // The place itself unless a neighbour scores higher (the first such in
            // row order), so the choice never reads a score not yet made.
            int mx = 0, my = 0;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox)
                    if (score[oy + 1][ox + 1] > score[my + 1][mx + 1])
                        mx = ox, my = oy;
            if (mx != 0 || my != 0) {
                ax += mx * h;
                ay += my * h;
                ++moves;
            } else if (h == 1) {
                break;
            } else {
                h /= 2;
            }
        }
        best = score[1][1];
        if (!usable || best < 0.5 || std::abs(ax) >= reach + step || std::abs(ay) >= reach + step)
            return;
        const double fx = parabolaVertex(score[1][0], score[1][1], score[1][2]);
        const double fy = parabolaVertex(score[0][1], score[1][1], score[2][1]);
        found[index] = {true, {float(x0 + x1) * 0.5f - cx, float(y0 + y1) * 0.5f - cy, float(ax + fx), float(ay + fy),
                               float(best)}};
    };
    if (MP_PictureBands(width, height) > 1)
        MP_RunBandsUnlocked(kCols * kRows, matchTile);
    else
        for (int index = 0; index < kCols * kRows; ++index)
            matchTile(index);
    std::vector<Tile> tiles;
    for (const Found& f : found)
        if (f.usable)
            tiles.push_back(f.tile);
    if (tiles.size() < 4)
        return false;
    // Weighted least squares of dx = mx - t Y, dy = my + t X (the tiles' positions
    // taken about their weighted mean, so the turn decouples from the move). A tile
    // that matched a repeated structure instead of its own lies far off the fit: such
    // tiles are dropped and the rest fitted again.
    double W = 0, mX = 0, mY = 0, mdx = 0, mdy = 0, turn = 0, moveX = 0, moveY = 0;
    for (;;) {
        if (tiles.size() < 4)
            return false;
        W = mX = mY = mdx = mdy = 0;
        for (const Tile& t : tiles) {
            W += t.weight;
            mX += t.weight * t.X;
            mY += t.weight * t.Y;
            mdx += t.weight * t.dx;
            mdy += t.weight * t.dy;
        }
        mX /= W, mY /= W, mdx /= W, mdy /= W;
        double num = 0, den = 0;
        for (const Tile& t : tiles) {
            const double X = t.X - mX, Y = t.Y - mY;
            num += t.weight * (X * (t.dy - mdy) - Y * (t.dx - mdx));
            den += t.weight * (X * X + Y * Y);
        }
        if (den <= 0.0)
            return false;
        turn = num / den;
        // The move at the centre: the mean move minus what the turn adds at the mean position.
        moveX = mdx + turn * mY;
        moveY = mdy - turn * mX;
        // The tile farthest off the fit goes when it is more than a pixel off.
        auto off = [&](const Tile& t) { return std::hypot(t.dx - (moveX - turn * t.Y), t.dy - (moveY + turn * t.X)); };
        const auto worst = std::max_element(tiles.begin(), tiles.end(),
                                            [&](const Tile& a, const Tile& b) { return off(a) < off(b); });
        if (off(*worst) <= 1.0)
            break;
        tiles.erase(worst);
    }
    double errMove = 0, errTurn = 0, farthest = 0;
    for (const Tile& t : tiles) {
        errMove += t.weight * ((t.dx - mdx) * (t.dx - mdx) + (t.dy - mdy) * (t.dy - mdy));
        const double ex = t.dx - (moveX - turn * t.Y), ey = t.dy - (moveY + turn * t.X);
        errTurn += t.weight * (ex * ex + ey * ey);
        farthest = MP_max(farthest, std::hypot(double(t.X), double(t.Y)));
    }
    if (MP_fabs(float(turn * farthest)) < 0.25f || errTurn > 0.6 * errMove) {
        // A move alone explains the tiles: refine the move only.
        tx += float(mdx);
        ty += float(mdy);
        return true;
    }
    // Small turns about the centre compose by adding their angles.
    angle += float(turn);
    tx += float(moveX);
    ty += float(moveY);
    return true;
}

} // namespace

void MP_alignKeepBitmapIn(const void* buffer)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(s_keptMutex);
    if (KeptBitmap* k = keptFor(buffer))
        k->valid = false;
    else
        s_kept.push_back({buffer, nullptr, 0, 0, 0.0f, 0.0f, 0.0f, false});
}

void MP_alignForgetBitmapIn(const void* buffer)
{
    std::lock_guard<std::mutex> lock(s_keptMutex);
    s_kept.erase(std::remove_if(s_kept.begin(), s_kept.end(), [buffer](const KeptBitmap& k) { return k.buffer == buffer; }),
                 s_kept.end());
}

float MP_buildAlignmentRotateSingle(void* /*unused*/, const unsigned char* referenceBitmap,
                                    const unsigned char* bitmap, int width, int height, float angle, float cx,
                                    float cy, float best)
{
    return rotateScore(referenceBitmap, bitmap, width, height, angle, cx, cy, 0.0f, 0.0f, best);
}

int MP_UI_buildAlignmentRotate(int /*pass*/, void* buffer, unsigned short* reference, unsigned short* image, int width,
                               int height, float, float, float, int resampleMode, float* congruenceBefore,
                               float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                               unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    if (!reference || !image || width <= 0 || height <= 0)
        return -2;
    AlignWork work;
    int status = alignBegin(work, buffer, image, width, height, referenceBitmap, false);
    const float cx0 = float(width) * 0.5f, cy0 = float(height) * 0.5f;
    float c0 = 0.0f, b0 = 0.0f;
    if (status == 0) {
        b0 = MP_align_use_self_congruence == 1 || MP_align_use_self_congruence == 0
                 ? MP_buildAlignmentRotateSingle(nullptr, referenceBitmap, work.bitmap, width, height, 0.0f, cx0,
                                                 cy0, 0.0f)
                 : 0.0f;
        c0 = MP_align_use_self_congruence == 1 ? b0
                                               : MP_calcMTBcongruence(referenceBitmap, work.bitmap, width, height);
        status = alignBefore(c0, congruenceBefore);
    }
    if (status == 0) {
        // A hand-held frame is turned about some point and moved; a turn about any
        // point is a turn about the centre followed by a move. The ladder of angles
        // is scored about the centre at the best pure move; the best rung, with its
        // move climbed again, is taken only when it beats that pure move, so a frame
        // that was only moved is not turned about a far point. The tiles then refine
        // turn and move to a fraction of a pixel.
        float moveX = 0.0f, moveY = 0.0f;
        const float moveScore = bestMove(referenceBitmap, work.bitmap, width, height, moveX, moveY);
        float best = moveScore, bestAngle = 0.0f;
        const float cutoff = 0.95f * moveScore;
        const int N = MP_imax(1, MP_align_rotate_anglesteps);
        const int s = N <= 3 ? 1 : N <= 15 ? 2 : N <= 48 ? 3 : N <= 120 ? 4 : 5;
        const float maxRad = MP_align_rotate_maxangle / 180.0f * float(M_PI);
        auto scoreAt = [&](int k, float sign) {
            const float q = float(k) / float(N), a = sign * q * q * maxRad;
            const float sc = rotateScore(referenceBitmap, work.bitmap, width, height, a, cx0, cy0, moveX, moveY, best);
            if (sc > best) {
                best = sc;
                bestAngle = a;
            }
            return sc;
        };
        for (int dir = 0; dir < 2; ++dir) {
            const float sign = dir == 0 ? -1.0f : 1.0f;
            float dirBest = moveScore, previous = moveScore;
            int kb = 0, falls = 0;
            for (int k = s; k <= N; k += s) {
                const float sc = scoreAt(k, sign);
                if (sc > dirBest) {
                    dirBest = sc;
                    kb = k;
                }
                if (sc < previous)
                    ++falls;
                else
                    falls = 0;
                previous = sc;
                if (falls >= 3 && sc < cutoff)
                    break;
            }
            for (int k = MP_imax(1, kb - (s - 1)); k <= MP_imin(N, kb + (s - 1)); ++k)
                if (k % s != 0)
                    scoreAt(k, sign);
        }
        float angle = 0.0f, shiftX = moveX, shiftY = moveY;
        if (bestAngle != 0.0f) {
            float x = moveX, y = moveY;
            if (climbMove(referenceBitmap, work.bitmap, width, height, bestAngle, x, y) > moveScore + kTurnMargin) {
                angle = bestAngle;
                shiftX = x;
                shiftY = y;
            }
        }
        // Up to three rounds, until a round moves no corner by a twentieth of a pixel.
        for (int round = 0; round < 3; ++round) {
            const float a0 = angle, x0 = shiftX, y0 = shiftY;
            if (!refineByTiles(reference, image, width, height, angle, shiftX, shiftY))
                break;
            const float corner = 0.5f * std::hypot(float(width), float(height));
            if (MP_fabs(angle - a0) * corner + MP_fabs(shiftX - x0) + MP_fabs(shiftY - y0) < 0.05f)
                break;
        }
        if (MP_fabs(angle / float(M_PI) * 180.0f) <= 0.0001f) {
            status = -5;
        } else {
            Corners c = rotatedCorners(width, height, angle, cx0, cy0);
            for (int i = 0; i < 4; ++i) {
                c.x[i] += shiftX;
                c.y[i] += shiftY;
            }
            const float invH = 1.0f / float(height), invW = 1.0f / float(width);
            MP_RunRowBandsUnlocked(width, height, [&](int first, int end) {
                for (int y = first; y < end; ++y) {
                    const float t = float(y) * invH;
                    const float lx = c.x[0] + (c.x[2] - c.x[0]) * t, ly = c.y[0] + (c.y[2] - c.y[0]) * t;
                    const float rx = c.x[1] + (c.x[3] - c.x[1]) * t, ry = c.y[1] + (c.y[3] - c.y[1]) * t;
                    const float stepX = (rx - lx) * invW, stepY = (ry - ly) * invW;
                    uint16_t* dst = work.corrected + size_t(y) * size_t(width) * 3;
                    const uint16_t* same = image + size_t(y) * size_t(width) * 3;
                    float fx = lx, fy = ly;
                    for (int x = 0; x < width; ++x, fx += stepX, fy += stepY) {
                        const int ix = int(fx), iy = int(fy);
                        if (ix < 0 || ix >= width || iy < 0 || iy >= height) {
                            // Nothing of the picture lands here: the pixel keeps its own value.
                            dst[x * 3] = same[x * 3];
                            dst[x * 3 + 1] = same[x * 3 + 1];
                            dst[x * 3 + 2] = same[x * 3 + 2];
                            continue;
                        }
                        if (resampleMode <= 0) {
                            const uint16_t* p = image + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
                            dst[x * 3] = p[0];
                            dst[x * 3 + 1] = p[1];
                            dst[x * 3 + 2] = p[2];
                        } else {
                            MP_tex2D16intAlignToUShort(width, height, image, dst + x * 3, fx, fy);
                        }
                    }
                }
            });
            status = alignAccept(work, buffer, image, width, height, referenceBitmap, c0, congruenceAfter,
                                 MP_align_use_self_congruence == 1, best);
            if (status == 0) {
                if (left)
                    *left = MP_imax(0, int(MP_max(c.x[0], c.x[2])));
                if (right)
                    *right = MP_imin(width, int(MP_min(c.x[1], c.x[3])));
                if (top)
                    *top = MP_imax(0, int(MP_max(c.y[0], c.y[1])));
                if (bottom)
                    *bottom = MP_imin(height, int(MP_min(c.y[2], c.y[3])));
            }
        }
    }
    alignReport("AlignRotate %f -> %f | Time:%9.2f ms \r\n", congruenceBefore, congruenceAfter, start);
    return status;
}

float MP_buildAlignmentZoomSingle(int* columns, const unsigned char* referenceBitmap, const unsigned char* bitmap,
                                  int width, int height, float scale, float cx, float cy, float best)
{
    const int rate = isCentre(cx, cy, width, height) ? MP_align_zoom_abtastrateC : MP_align_zoom_abtastrate;
    const int sx = MP_imax(1, width / MP_imax(1, rate)), sy = MP_imax(1, height / MP_imax(1, rate));
    if (width <= 29999 && height <= 29999 && columns) {
        // Column table: the sampled columns whose source column lies inside, with it.
        int nc = 0, firstColumn = -1;
        for (int x = 0; x < width; x += sx) {
            const int src = int(cx + (float(x) - cx) * scale);
            if (firstColumn < 0) {
                if (src < 0)
                    continue;
                firstColumn = x;
            }
            if (src >= width)
                break;
            columns[nc++] = src;
        }
        int64_t rows = 0;
        for (int y = 0; y < height; y += sy) {
            const int src = int(cy + (float(y) - cy) * scale);
            rows += (src >= 0 && src < height);
        }
        const int64_t T = int64_t(nc) * rows;
        if (T <= 0)
            return 0.0f;
        const int64_t allowed = best > 0.0f ? int64_t((1.0f - best) * float(T)) : T;
        int64_t matches = 0, misses = 0;
        for (int y = 0; y < height; y += sy) {
            const int src = int(cy + (float(y) - cy) * scale);
            if (src < 0 || src >= height)
                continue;
            const unsigned char* r = referenceBitmap + size_t(y) * size_t(width);
            const unsigned char* e = bitmap + size_t(src) * size_t(width);
            int64_t m = 0;
            for (int i = 0, x = firstColumn; i < nc; ++i, x += sx)
                m += r[x] == e[columns[i]];
            matches += m;
            misses += nc - m;
            if (misses > allowed)
                break;
        }
        return float(matches) / float(T);
    }
    int64_t matches = 0, compared = 0;
    for (int y = 0; y < height; y += sy) {
        const int sry = int(cy + (float(y) - cy) * scale);
        if (sry < 0 || sry >= height)
            continue;
        for (int x = 0; x < width; x += sx) {
            const int srx = int(cx + (float(x) - cx) * scale);
            if (srx < 0 || srx >= width)
                continue;
            ++compared;
            matches += referenceBitmap[size_t(y) * size_t(width) + size_t(x)] ==
                       bitmap[size_t(sry) * size_t(width) + size_t(srx)];
        }
    }
    return compared > 0 ? float(matches) / float(compared) : 0.0f;
}

int MP_UI_buildAlignmentZoom(int pass, void* buffer, unsigned short* reference, unsigned short* image, int width,
                             int height, float, float, int resampleMode, float* congruenceBefore,
                             float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                             unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    if (!reference || !image || width <= 0 || height <= 0)
        return -2;
    AlignWork work;
    int status = alignBegin(work, buffer, image, width, height, referenceBitmap, false);
    std::vector<int> columns;
    const float cx0 = float(width) * 0.5f, cy0 = float(height) * 0.5f;
    float c0 = 0.0f, b0 = 0.0f;
    if (status == 0) {
        columns.resize(size_t(width));
        b0 = MP_align_use_self_congruence == 1 || MP_align_use_self_congruence == 0
                 ? MP_buildAlignmentZoomSingle(columns.data(), referenceBitmap, work.bitmap, width, height, 1.0f,
                                               cx0, cy0, 0.0f)
                 : 0.0f;
        c0 = MP_align_use_self_congruence == 1 ? b0
                                               : MP_calcMTBcongruence(referenceBitmap, work.bitmap, width, height);
        status = alignBefore(c0, congruenceBefore);
    }
    if (status == 0) {
        auto score = [&](float f, float cx, float cy, float best) {
            return MP_buildAlignmentZoomSingle(columns.data(), referenceBitmap, work.bitmap, width, height, f, cx, cy,
                                               best);
        };
        float best = b0, bestScale = 1.0f, bestCx = cx0, bestCy = cy0;
        int d = MP_align_zoom_centersteps;
        if (MP_align_pass_reduce == 1)
            d = MP_imax(d - (pass - 1), 0);
        bool allowBelow = true, allowAbove = true;
        if (MP_align_zoom_predict_direction == 1) {
            const float A = score(0.99f, cx0, cy0, 0.0f) + score(0.98f, cx0, cy0, 0.0f);
            const float B = score(1.01f, cx0, cy0, 0.0f) + score(1.02f, cx0, cy0, 0.0f);
            if (MP_fabs(A - B) >= 0.005f) {
                allowAbove = !(A > B);
                allowBelow = !(B > A);
            }
        }
        const int steps = MP_imax(1, MP_align_zoom_steps);
        const float stepSize = MP_align_zoom_percent / float(steps);
        auto allowed = [&](float f) { return (f <= 1.0f || allowAbove) && (f >= 1.0f || allowBelow); };
        for (int u = 0; u <= 2 * d; ++u) {
            const float cy = cy0 + float(alignOffset(u)) / float(d + 1) * float(height) * 0.5f;
            for (int v = 0; v <= 2 * d; ++v) {
                const float cx = cx0 + float(alignOffset(v)) / float(d + 1) * float(width) * 0.5f;
                for (int k = 1; k <= 2 * steps; ++k) {
                    const float f = 1.0f - float(alignOffset(k)) * stepSize;
                    if (!allowed(f))
                        continue;
                    const float sc = score(f, cx, cy, best);
                    if (sc > best) {
                        best = sc;
                        bestScale = f;
                        bestCx = cx;
                        bestCy = cy;
                    }
                }
            }
        }
        const float coarse = bestScale;
        const float fineStep = MP_align_zoom_percent / (float(steps) * float(steps));
        for (int k = 1; k <= 2 * steps - 2; ++k) {
            const float f = coarse - float(alignOffset(k)) * fineStep;
            if (!allowed(f))
                continue;
            const float sc = score(f, bestCx, bestCy, best);
            if (sc > best) {
                best = sc;
                bestScale = f;
            }
        }
        if (MP_fabs(bestScale - 1.0f) <= 0.0001f) {
            status = -5;
        } else {
            // Rows (and columns) whose source lies outside keep the image's own pixels.
            const float f = bestScale;
            const float Y0 = bestCy + (0.0f - bestCy) * f, Yh = bestCy + (float(height) - bestCy) * f;
            const float X0 = bestCx + (0.0f - bestCx) * f, Xw = bestCx + (float(width) - bestCx) * f;
            const float dx = (Xw - X0) / float(width);
            const bool inside = int(X0) >= 0 && int(Xw) < width;
            const size_t rowValues = size_t(width) * 3;
            MP_RunRowBandsUnlocked(width, height, [&](int first, int end) {
                memcpy(work.corrected + size_t(first) * rowValues, image + size_t(first) * rowValues,
                       size_t(end - first) * rowValues * sizeof(uint16_t));
                for (int y = first; y < end; ++y) {
                    const int sy = int(Y0 + (Yh - Y0) * float(y) / float(height));
                    if (sy < 0 || sy >= height)
                        continue;
                    uint16_t* dst = work.corrected + size_t(y) * rowValues;
                    if (resampleMode <= 0) {
                        const uint16_t* src = image + size_t(sy) * rowValues;
                        float fx = X0;
                        for (int x = 0; x < width; ++x, fx += dx) {
                            const int ix = int(fx);
                            if (ix < 0 || ix >= width)
                                continue;
                            dst[x * 3] = src[ix * 3];
                            dst[x * 3 + 1] = src[ix * 3 + 1];
                            dst[x * 3 + 2] = src[ix * 3 + 2];
                        }
                    } else if (inside) {
                        MP_line2D16intAlignToUShort(width, height, image, dst, X0, dx, float(sy));
                    } else {
                        MP_lineclip2D16intAlignToUShort(width, height, image, dst, X0, dx, float(sy));
                    }
                }
            });
            status = alignAccept(work, buffer, image, width, height, referenceBitmap, c0, congruenceAfter,
                                 MP_align_use_self_congruence == 1, best);
            if (status == 0 && bestScale > 1.0f) {
                if (left)
                    *left = int(-X0);
                if (right)
                    *right = width - int(Xw - float(width));
                if (top)
                    *top = int(-Y0);
                if (bottom)
                    *bottom = height - int(Yh - float(height));
            }
        }
    }
    alignReport("AlignZoom   %f -> %f | Time:%9.2f ms \r\n", congruenceBefore, congruenceAfter, start);
    return status;
}

// --- Detail mesh ----------------------------------------------------------------------------

namespace {

constexpr int kMeshMax = 101;

struct MeshPoint
{
    float tx, ty; // target
    float fx, fy; // found
};

// Warps one triangle of the mesh: destination in target positions, source in found ones.
// Its left edge runs lt->lb, its right edge rt->rb; both start on the row of `lt`.
void warpTriangle(const MeshPoint& lt, const MeshPoint& lb, const MeshPoint& rt, const MeshPoint& rb, int rowEnd,
                  const uint16_t* image, uint16_t* out, int width, int height, int resampleMode)
{
    const int rowStart = int(lt.ty);
    const float spanL = lb.ty - lt.ty, spanR = rb.ty - rt.ty;
    if (spanL <= 0.0f || spanR <= 0.0f)
        return;
    const float lStepX = (lb.tx - lt.tx) / spanL, lStepFx = (lb.fx - lt.fx) / spanL,
                lStepFy = (lb.fy - lt.fy) / spanL;
    const float rStepX = (rb.tx - rt.tx) / spanR, rStepFx = (rb.fx - rt.fx) / spanR,
                rStepFy = (rb.fy - rt.fy) / spanR;
    float lx = lt.tx, lfx = lt.fx, lfy = lt.fy, rx = rt.tx, rfx = rt.fx, rfy = rt.fy;
    for (int y = rowStart; y <= rowEnd; ++y, lx += lStepX, lfx += lStepFx, lfy += lStepFy, rx += rStepX,
             rfx += rStepFx, rfy += rStepFy) {
        if (y < 0 || y >= height)
            continue;
        const int x0 = int(lx), x1 = MP_imin(int(rx), width - 1);
        if (x1 < x0)
            continue;
        const float span = rx - lx;
        const float sdx = span > 0.0f ? (rfx - lfx) / span : 0.0f;
        const float sdy = span > 0.0f ? (rfy - lfy) / span : 0.0f;
        const float frac = lx - float(x0);
        const float sx0 = lfx - frac * sdx, sy0 = lfy - frac * sdy;
        if (int(sy0) < 0 || int(sy0) >= height)
            continue;
        uint16_t* dst = out + size_t(y) * size_t(width) * 3;
        if (resampleMode >= 1) {
            for (int x = x0; x <= x1; ++x) {
                const float t = float(x - x0);
                MP_tex2D16intAlignToUShort(width, height, image, dst + x * 3, sx0 + t * sdx, sy0 + t * sdy);
            }
        } else {
            int64_t px = int64_t(sx0 * 16384.0f), py = int64_t(sy0 * 16384.0f);
            const int64_t pdx = int64_t(sdx * 16384.0f), pdy = int64_t(sdy * 16384.0f);
            for (int x = x0; x <= x1; ++x, px += pdx, py += pdy) {
                const int ix = int(px >> 14), iy = int(py >> 14);
                if (px < 0 || py < 0 || ix >= width || iy >= height)
                    continue;
                const uint16_t* p = image + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
                dst[x * 3] = p[0];
                dst[x * 3 + 1] = p[1];
                dst[x * 3 + 2] = p[2];
            }
        }
    }
}

bool unmoved(const MeshPoint& p) { return p.fx == p.tx && p.fy == p.ty; }

} // namespace

int MP_UI_buildAlignmentDetail(void* buffer, unsigned short* reference, unsigned short* image, int width, int height,
                               int resampleMode, float blockFactor, float radiusFactor, float matchShare,
                               int gridSpacing, float* congruenceBefore, float* congruenceAfter,
                               unsigned char* referenceBitmap)
{
    if (!reference || !image || width <= 0 || height <= 0)
        return -2;
    AlignWork work;
    int status = alignBegin(work, buffer, image, width, height, referenceBitmap, false);
    float c0 = 0.0f;
    if (status == 0) {
        c0 = MP_calcMTBcongruence(referenceBitmap, work.bitmap, width, height);
        status = alignBefore(c0, congruenceBefore);
    }
    if (status != 0)
        return status;

    const int R = int(float(height + width) * 0.5f * 0.01f * radiusFactor) + 4;
    const float q = matchShare < 0.8f ? 0.8f : MP_min(matchShare, 0.9999999f);
    const int K = MP_imin(64, int(blockFactor * 54.0f) + 10);
    const int64_t spacing = gridSpacing > 0 ? gridSpacing : 1;
    int n = int(sqrtf(float(int64_t(width) * int64_t(height) / (spacing * spacing) + 1)));
    n = MP_imax(2, MP_imin(kMeshMax, n));

    std::vector<MeshPoint> mesh(size_t(n) * size_t(n));
    for (int i = 0; i < n; ++i) {
        const float ty = MP_min(MP_max(0.0f, float(i) * float(height) / float(n - 1)), float(height - 1));
        for (int k = 0; k < n; ++k) {
            MeshPoint& p = mesh[size_t(i) * size_t(n) + size_t(k)];
            p.tx = float(k) * float(width) / float(n - 1);
            p.ty = ty;
            p.fx = p.tx;
            p.fy = p.ty;
        }
    }

    // Diamond pattern of the patch, every fourth pixel of every fourth row.
    std::vector<int> patternDx, patternDy, rowEnds;
    for (int dy = -K; dy <= K; dy += 4) {
        const int m = K - (dy < 0 ? -dy : dy);
        for (int dx = -m; dx <= m; dx += 4) {
            patternDx.push_back(dx);
            patternDy.push_back(dy);
        }
        rowEnds.push_back(int(patternDx.size()));
    }
    const int S = int(patternDx.size());
    const int need = int(float(S) * q);
    const int allowedMisses = S - need;
    const int side = 2 * K + 1;
    std::vector<unsigned char> patch(size_t(side) * size_t(side));
    const unsigned char* ref = referenceBitmap;
    const unsigned char* bmp = work.bitmap;
    auto at = [width, height](const unsigned char* b, int x, int y) {
        return b[size_t(clampIndex(y, height - 1)) * size_t(width) + size_t(clampIndex(x, width - 1))];
    };
    const int rxCell = MP_imin(R, int(float(width) / float(n) * 0.25f));
    const int ryCell = MP_imin(R, int(float(height) / float(n) * 0.25f));
    const int stopRows = MP_align_detail_equallines_stop;

    for (int i = 0; i < n; ++i) {
        const int ry = (i == 0 || i == n - 1) ? 0 : ryCell;
        for (int k = 0; k < n; ++k) {
            const int rx = (k == 0 || k == n - 1) ? 0 : rxCell;
            MeshPoint& p = mesh[size_t(i) * size_t(n) + size_t(k)];
            const int x = int(p.tx), y = int(p.ty);
            if (rx == 0 && ry == 0)
                continue;
            for (int py = 0; py < side; ++py)
                for (int px = 0; px < side; ++px)
                    patch[size_t(py) * size_t(side) + size_t(px)] = at(ref, x + px - K, y + py - K);
            const unsigned char c = at(ref, x, y), cl = at(ref, x - 2, y), cr = at(ref, x + 2, y),
                                cu = at(ref, x, y - 2), cd = at(ref, x, y + 2);
            int bestCount = need, lastBest = need, same = 0;
            for (int u = 0; u <= 2 * ry && bestCount < S; ++u) {
                const int dy = alignOffset(u);
                const int yc = y + dy;
                if (yc >= 0 && yc < height) {
                    for (int v = 0; v <= 2 * rx && bestCount < S; ++v) {
                        const int dx = alignOffset(v);
                        const int xc = x + dx;
                        if (xc < 0 || xc >= width)
                            continue;
                        if (bmp[size_t(yc) * size_t(width) + size_t(xc)] != c || at(bmp, xc - 2, yc) != cl ||
                            at(bmp, xc + 2, yc) != cr || at(bmp, xc, yc - 2) != cu || at(bmp, xc, yc + 2) != cd)
                            continue;
                        int equal = 0, misses = 0, j = 0;
                        for (size_t row = 0; row < rowEnds.size() && misses < allowedMisses; ++row) {
                            const int sdy = patternDy[size_t(j)];
                            const unsigned char* e =
                                bmp + size_t(clampIndex(yc + sdy, height - 1)) * size_t(width);
                            const unsigned char* pr = patch.data() + size_t(sdy + K) * size_t(side);
                            for (; j < rowEnds[row]; ++j) {
                                const int sdx = patternDx[size_t(j)];
                                if (pr[sdx + K] == e[clampIndex(xc + sdx, width - 1)])
                                    ++equal;
                                else if (++misses >= allowedMisses)
                                    break;
                            }
                            j = rowEnds[row];
                        }
                        if (equal > bestCount) {
                            bestCount = equal;
                            p.fx = p.tx + float(dx);
                            p.fy = p.ty + float(dy);
                        }
                    }
                }
                if (bestCount == lastBest) {
                    if (++same > stopRows)
                        break;
                } else {
                    lastBest = bestCount;
                    same = 0;
                }
            }
        }
    }

    if (MP_UI_GetAlignMeshSmooth() != 0 && n > 2) {
        const std::vector<MeshPoint> copy = mesh;
        auto disp = [&](int i, int k, bool xAxis) {
            const MeshPoint& m = copy[size_t(i) * size_t(n) + size_t(k)];
            return xAxis ? m.fx - m.tx : m.fy - m.ty;
        };
        for (int i = 1; i < n - 1; ++i)
            for (int k = 1; k < n - 1; ++k) {
                MeshPoint& m = mesh[size_t(i) * size_t(n) + size_t(k)];
                for (int axis = 0; axis < 2; ++axis) {
                    const bool xa = axis == 0;
                    const float sum = 8.0f * disp(i, k, xa) +
                                      2.0f * (disp(i, k - 1, xa) + disp(i, k + 1, xa) + disp(i - 1, k, xa) +
                                              disp(i + 1, k, xa)) +
                                      disp(i - 1, k - 1, xa) + disp(i - 1, k + 1, xa) + disp(i + 1, k - 1, xa) +
                                      disp(i + 1, k + 1, xa);
                    if (xa)
                        m.fx = m.tx + 0.05f * sum;
                    else
                        m.fy = m.ty + 0.05f * sum;
                }
            }
    }

    memcpy(work.corrected, image, size_t(width) * size_t(height) * 6);
    for (int i = 0; i + 1 < n; ++i) {
        for (int k = 0; k + 1 < n; ++k) {
            const MeshPoint& tl = mesh[size_t(i) * size_t(n) + size_t(k)];
            const MeshPoint& tr = mesh[size_t(i) * size_t(n) + size_t(k + 1)];
            const MeshPoint& bl = mesh[size_t(i + 1) * size_t(n) + size_t(k)];
            const MeshPoint& br = mesh[size_t(i + 1) * size_t(n) + size_t(k + 1)];
            const int rowEnd = int(br.ty);
            if (!(unmoved(tl) && unmoved(tr) && unmoved(br)))
                warpTriangle(tl, br, tr, br, rowEnd, image, work.corrected, width, height, resampleMode);
            if (!(unmoved(tl) && unmoved(bl) && unmoved(br)))
                warpTriangle(tl, bl, tl, br, rowEnd, image, work.corrected, width, height, resampleMode);
        }
    }
    return alignAccept(work, buffer, image, width, height, referenceBitmap, c0, congruenceAfter, false, 0.0f);
}

int MP_UI_buildAlignmentMicroDetail(void* buffer, unsigned short* reference, unsigned short* image, int width,
                                    int height, int resampleMode, float* congruenceBefore, float* congruenceAfter,
                                    unsigned char* referenceBitmap)
{
    return MP_UI_buildAlignmentDetail(buffer, reference, image, width, height, resampleMode, 0.0f, 0.0f, 0.9f, 10,
                                      congruenceBefore, congruenceAfter, referenceBitmap);
}
