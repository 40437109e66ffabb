// Motion-blur reduction on the effect frame: two tables, then the pixels, each
// from the integer channel sums of the source along its segment, staged in
// the scratch buffer.
//
// The segment's sample positions step from the pixel by the same float
// additions for every pixel, so a sample's column depends on the column alone
// and its row on the row alone. Before the pass the driver follows every
// column's positions through the samples once and keeps, per sample, the runs
// of columns whose sample column moves with the pixel (or stays put, where the
// border limits it); a run is one stretch of a source row. A task then sums a
// row's samples by adding these stretches of the sample rows into integer
// sums, a few hundred columns at a time, and applies the pixel rule from them.
//
// Where every sample of a chunk's columns moves with the pixel (all but the
// borders), the samples that fall on one source row at consecutive columns
// are one box of that row: its sum is the difference of two entries of the
// row's running sums, kept for the rows the chunk's segments reach. Along a
// line of the default slope that turns 213 additions a channel into fewer
// than a hundred.

#include "core/effects/MP_calccl_motionblur.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <new>
#include <vector>

namespace {

constexpr int kLineSlot = 1;
constexpr int kCurveSlot = 2;
constexpr int kLayerSlot = 3;
constexpr int kMaskSlot = 4;
// Columns summed at a time: their sums stay in the first-level cache.
constexpr int kChunk = 256;

// Columns x0 .. x1 - 1 of one sample read source column c0 + dc (x - x0),
// dc 1 (the column moves with the pixel) or 0 (a border column).
struct ColumnRun
{
    int x0, x1, c0, dc;
};

// Columns xa .. xb - 1 of a chunk: where `offsets` is not -1, sample k reads
// column x + offset[offsets + k] at each of them, else the runs say.
struct ChunkPart
{
    int xa, xb, offsets;
};
// The parts of chunk c (kChunk columns from c kChunk), and the columns
// colLo .. colHi of the running sums its moving parts read.
struct ChunkPlan
{
    int firstPart, endPart, colLo, colHi;
};
// A chunk falls into at most this many parts, or is summed by the runs.
constexpr int kMaxParts = 24;
// Bytes of running-sum rows a task may keep.
constexpr size_t kMaxRingBytes = size_t(4) << 20;

struct DirSharpenTaskVariables
{
    MP_FramePass frame; // dst: the scratch buffer
    float s = 0.0f;
    MP_DirSharpenSegment seg{};
    int samples = 0;                    // ceil(n / step)
    const ColumnRun* runs = nullptr;    // every sample's runs in column order
    const int* firstRun = nullptr;      // sample k's runs: firstRun[k] .. firstRun[k + 1] - 1
    const ChunkPlan* plans = nullptr;   // one a chunk
    const ChunkPart* parts = nullptr;
    const int* offsets = nullptr;
    int ringRows = 0;                   // running-sum rows kept (0: runs only)
    int ringStride = 0;                 // values a kept row holds
    MP_TaskScratch* scratch = nullptr;  // per task: sums, sample rows, boxes and the kept rows
};
DirSharpenTaskVariables DirSharpenTaskParamsV;
TaskFuncParams DirSharpenTaskParams;

// A sample coordinate truncated toward zero; coordinates from lines far
// outside the picture are limited first, so the conversion stays defined.
inline int truncated(float p) { return int(MP_clamp(p, -2.0e9f, 2.0e9f)); }

// Column of a sample: limited to the picture, or in panorama mode wrapped
// around it (a segment longer than the picture wraps more than once).
inline int sampleColumn(int i, int width, bool panorama)
{
    if (!panorama)
        return MP_iclamp(i, 0, width - 1);
    i %= width;
    return i < 0 ? i + width : i;
}

// The runs of every sample: each column's positions follow the pixel rule's
// float steps, from x - dx / 8 by dx / 4 x add a sample.
bool buildColumnRuns(const MP_DirSharpenSegment& g, int width, bool panorama, std::vector<ColumnRun>& runs,
                     std::vector<int>& firstRun)
{
    try {
        std::vector<float> px(static_cast<size_t>(width));
        std::vector<int> col(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            px[size_t(x)] = float(x) - g.dx / 8.0f;
        const float ax = g.dx / 4.0f * g.add;
        runs.clear();
        firstRun.clear();
        for (int k = 0; k < g.n; k += g.step) {
            firstRun.push_back(int(runs.size()));
            for (int x = 0; x < width; ++x) {
                col[size_t(x)] = sampleColumn(truncated(px[size_t(x)]), width, panorama);
                px[size_t(x)] += ax;
            }
            for (int x = 0; x < width;) {
                const int c0 = col[size_t(x)];
                int dc = 1;
                if (x + 1 < width && col[size_t(x) + 1] == c0)
                    dc = 0;
                int end = x + 1;
                while (end < width && col[size_t(end)] == c0 + dc * (end - x))
                    ++end;
                runs.push_back({x, end, c0, dc});
                x = end;
            }
        }
        firstRun.push_back(int(runs.size()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The parts of every chunk: the columns cut wherever a sample's run starts or
// ends; neighbouring pieces with the same offsets joined.
bool buildChunkPlans(int width, int samples, const std::vector<ColumnRun>& runs, const std::vector<int>& firstRun,
                     std::vector<ChunkPlan>& plans, std::vector<ChunkPart>& parts, std::vector<int>& offsets)
{
    try {
        std::vector<int> cursor(firstRun.begin(), firstRun.end() - 1), cuts, off(size_t(samples), 0);
        for (int x0 = 0; x0 < width; x0 += kChunk) {
            const int x1 = MP_imin(width, x0 + kChunk);
            ChunkPlan plan{int(parts.size()), int(parts.size()), width, 0};
            cuts.assign({x0, x1});
            for (int k = 0; k < samples; ++k)
                for (int r = cursor[size_t(k)]; r < firstRun[size_t(k) + 1] && runs[size_t(r)].x0 < x1; ++r) {
                    for (int cut : {runs[size_t(r)].x0, runs[size_t(r)].x1})
                        if (cut > x0 && cut < x1)
                            cuts.push_back(cut);
                }
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            const bool tooMany = int(cuts.size()) - 1 > kMaxParts;
            if (tooMany)
                cuts.assign({x0, x1});
            for (size_t c = 0; c + 1 < cuts.size(); ++c) {
                const int xa = cuts[c], xb = cuts[c + 1];
                bool moving = !tooMany;
                int lo = 0, hi = 0;
                for (int k = 0; k < samples && moving; ++k) {
                    int& r = cursor[size_t(k)];
                    while (runs[size_t(r)].x1 <= xa)
                        ++r;
                    const ColumnRun& run = runs[size_t(r)];
                    moving = run.dc == 1 && run.x0 <= xa && run.x1 >= xb;
                    off[size_t(k)] = run.c0 - run.x0;
                    lo = k == 0 ? off[0] : MP_imin(lo, off[size_t(k)]);
                    hi = k == 0 ? off[0] : MP_imax(hi, off[size_t(k)]);
                }
                ChunkPart* last = plan.endPart > plan.firstPart ? &parts.back() : nullptr;
                if (!moving) {
                    if (last && last->offsets < 0)
                        last->xb = xb;
                    else
                        parts.push_back({xa, xb, -1});
                } else if (last && last->offsets >= 0 &&
                           std::equal(off.begin(), off.end(), offsets.begin() + last->offsets)) {
                    last->xb = xb;
                } else {
                    parts.push_back({xa, xb, int(offsets.size())});
                    offsets.insert(offsets.end(), off.begin(), off.end());
                }
                plan.endPart = int(parts.size());
                if (moving) {
                    plan.colLo = MP_imin(plan.colLo, xa + lo);
                    plan.colHi = MP_imax(plan.colHi, xb + hi);
                }
            }
            if (plan.colLo > plan.colHi)
                plan.colLo = plan.colHi = 0;
            plans.push_back(plan);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The sums of the moving parts: out[i] (n values) plus the source values of
// the single samples and the box sums hi - lo of the boxes.
struct Boxes
{
    const uint16_t** single;
    int singles;
    const uint32_t** hi;
    const uint32_t** lo;
    int boxes;
};
inline void addBoxValue(int32_t* out, const Boxes& b, int i)
{
    uint32_t a = uint32_t(out[i]);
    for (int t = 0; t < b.singles; ++t)
        a += b.single[t][i];
    for (int t = 0; t < b.boxes; ++t)
        a += b.hi[t][i] - b.lo[t][i];
    out[i] = int32_t(a);
}
inline void addBoxes(int32_t* out, int n, const Boxes& b)
{
    for (int i = 0; i < n; ++i)
        addBoxValue(out, b, i);
}
__attribute__((target("avx2"))) void addBoxesAvx2(int32_t* out, int n, const Boxes& b)
{
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i + 8));
        __m256i a2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i + 16));
        __m256i a3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i + 24));
        for (int t = 0; t < b.singles; ++t) {
            const __m128i* s = reinterpret_cast<const __m128i*>(b.single[t] + i);
            a0 = _mm256_add_epi32(a0, _mm256_cvtepu16_epi32(_mm_loadu_si128(s)));
            a1 = _mm256_add_epi32(a1, _mm256_cvtepu16_epi32(_mm_loadu_si128(s + 1)));
            a2 = _mm256_add_epi32(a2, _mm256_cvtepu16_epi32(_mm_loadu_si128(s + 2)));
            a3 = _mm256_add_epi32(a3, _mm256_cvtepu16_epi32(_mm_loadu_si128(s + 3)));
        }
        for (int t = 0; t < b.boxes; ++t) {
            const __m256i* h = reinterpret_cast<const __m256i*>(b.hi[t] + i);
            const __m256i* l = reinterpret_cast<const __m256i*>(b.lo[t] + i);
            a0 = _mm256_add_epi32(a0, _mm256_sub_epi32(_mm256_loadu_si256(h), _mm256_loadu_si256(l)));
            a1 = _mm256_add_epi32(a1, _mm256_sub_epi32(_mm256_loadu_si256(h + 1), _mm256_loadu_si256(l + 1)));
            a2 = _mm256_add_epi32(a2, _mm256_sub_epi32(_mm256_loadu_si256(h + 2), _mm256_loadu_si256(l + 2)));
            a3 = _mm256_add_epi32(a3, _mm256_sub_epi32(_mm256_loadu_si256(h + 3), _mm256_loadu_si256(l + 3)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), a0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), a1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16), a2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 24), a3);
    }
    for (; i < n; ++i)
        addBoxValue(out, b, i);
}

// sums[i] += s[i] for i < n.
inline void addStretch(int32_t* sums, const uint16_t* s, int n)
{
    for (int i = 0; i < n; ++i)
        sums[i] += s[i];
}
__attribute__((target("avx2"))) void addStretchAvx2(int32_t* sums, const uint16_t* s, int n)
{
    for (int i = 0; i < n; ++i)
        sums[i] += s[i];
}
// One pixel's three channels added to `count` pixels' sums.
inline void addBorderPixel(int32_t* sums, const uint16_t* q, int count)
{
    const int32_t r = q[0], g = q[1], b = q[2];
    for (int i = 0; i < count; ++i, sums += 3) {
        sums[0] += r;
        sums[1] += g;
        sums[2] += b;
    }
}

// Adds the samples of columns xa .. xb - 1 of a row, whose samples lie on the
// source rows `rows` (one per sample), run by run into sums (3 per column
// from column x0).
template <bool Avx2>
void addByRuns(const DirSharpenTaskVariables& v, const uint16_t* const* rows, int xa, int xb, int x0, int32_t* sums)
{
    for (int k = 0; k < v.samples; ++k) {
        const uint16_t* row = rows[k];
        for (int r = v.firstRun[k]; r < v.firstRun[k + 1]; ++r) {
            const ColumnRun& run = v.runs[r];
            if (run.x1 <= xa)
                continue;
            if (run.x0 >= xb)
                break;
            const int a = MP_imax(run.x0, xa), b = MP_imin(run.x1, xb);
            int32_t* to = sums + 3 * size_t(a - x0);
            if (run.dc == 0) {
                addBorderPixel(to, row + 3 * size_t(run.c0), b - a);
            } else {
                const uint16_t* from = row + 3 * size_t(run.c0 + (a - run.x0));
                if constexpr (Avx2)
                    addStretchAvx2(to, from, 3 * (b - a));
                else
                    addStretch(to, from, 3 * (b - a));
            }
        }
    }
}

// A task's working memory: a chunk's sums, per sample its source row and row
// index, the boxes of a part, and the kept running-sum rows with their row
// indices (ringRows of ringStride values each).
struct DirSharpenScratch
{
    int32_t* sums;
    const uint16_t** rows;
    int* rowIndex;
    Boxes boxes;
    int* keptRow;
    uint32_t* ring;

    static size_t bytes(const DirSharpenTaskVariables& v)
    {
        const size_t K = size_t(v.samples);
        const size_t b = 3 * kChunk * sizeof(int32_t) + K * (4 * sizeof(void*) + sizeof(int)) +
                         size_t(v.ringRows) * (sizeof(int) + size_t(v.ringStride) * sizeof(uint32_t));
        return (b + 63) / 64 * 64;
    }
    static DirSharpenScratch in(void* slot, const DirSharpenTaskVariables& v)
    {
        const size_t K = size_t(v.samples);
        DirSharpenScratch s;
        s.sums = static_cast<int32_t*>(slot);
        s.rows = reinterpret_cast<const uint16_t**>(s.sums + 3 * kChunk);
        s.boxes.single = s.rows + K;
        s.boxes.hi = reinterpret_cast<const uint32_t**>(s.boxes.single + K);
        s.boxes.lo = s.boxes.hi + K;
        s.rowIndex = reinterpret_cast<int*>(s.boxes.lo + K);
        s.keptRow = s.rowIndex + K;
        s.ring = reinterpret_cast<uint32_t*>(s.keptRow + v.ringRows);
        return s;
    }
};

// The running sums of source row j over the columns colLo .. colHi of a
// chunk's plan (entry c - colLo: the sum of columns colLo .. c - 1), made
// when the row is not kept yet.
const uint32_t* runningSums(const DirSharpenTaskVariables& v, const ChunkPlan& plan, DirSharpenScratch& w, int j)
{
    const int slot = j % v.ringRows;
    uint32_t* P = w.ring + size_t(slot) * size_t(v.ringStride);
    if (w.keptRow[slot] != j) {
        const uint16_t* s = v.frame.srcRow(j) + 3 * size_t(plan.colLo);
        uint32_t r = 0, g = 0, b = 0;
        P[0] = P[1] = P[2] = 0;
        for (int c = 0; c < plan.colHi - plan.colLo; ++c, s += 3) {
            r += s[0];
            g += s[1];
            b += s[2];
            P[3 * c + 3] = r;
            P[3 * c + 4] = g;
            P[3 * c + 5] = b;
        }
        w.keptRow[slot] = j;
    }
    return P;
}

// Adds the samples of a moving part: the samples on one source row at
// consecutive columns become one box of the row's running sums.
template <bool Avx2>
void addByBoxes(const DirSharpenTaskVariables& v, const ChunkPlan& plan, const ChunkPart& part, DirSharpenScratch& w,
                int x0)
{
    const int K = v.samples;
    const int* off = v.offsets + part.offsets;
    const int* j = w.rowIndex;
    Boxes b = w.boxes;
    b.singles = b.boxes = 0;
    for (int k = 0; k < K;) {
        int e = k + 1, d = 0;
        if (e < K && j[e] == j[k] && (off[e] - off[k] == 1 || off[e] - off[k] == -1)) {
            d = off[e] - off[k];
            while (e < K && j[e] == j[k] && off[e] - off[e - 1] == d)
                ++e;
        }
        if (e - k == 1) {
            b.single[b.singles++] = w.rows[k] + 3 * size_t(part.xa + off[k]);
        } else {
            const int lo = d > 0 ? off[k] : off[e - 1];
            const uint32_t* P = runningSums(v, plan, w, j[k]);
            b.lo[b.boxes] = P + 3 * size_t(part.xa + lo - plan.colLo);
            b.hi[b.boxes] = P + 3 * size_t(part.xa + lo + (e - k) - plan.colLo);
            ++b.boxes;
        }
        k = e;
    }
    int32_t* out = w.sums + 3 * size_t(part.xa - x0);
    if constexpr (Avx2)
        addBoxesAvx2(out, 3 * (part.xb - part.xa), b);
    else
        addBoxes(out, 3 * (part.xb - part.xa), b);
}

// The effect of pixel (x, y) of source colour c, from its channel sums.
struct DirSharpenPixel
{
    const DirSharpenTaskVariables& v;
    const MP_Params* p;
    const int32_t* sums; // of column x at sums[3 x]

    MP_float3 operator()(int x, int, const MP_float3& c) const
    {
        const MP_DirSharpenSegment& g = v.seg;
        const int32_t* q = sums + 3 * size_t(x);
        const int sr = q[0], sg = q[1], sb = q[2];
        const MP_float3 m{float(sr) * g.add * MP_UNIT, float(sg) * g.add * MP_UNIT, float(sb) * g.add * MP_UNIT};
        // The mean of a segment whose sample count times add exceeds 1 can
        // pass 1 a little: the difference's index is limited to the table.
        const auto moved = [](float c, float m) {
            const float d = m - c;
            const float T = MP_temp2_table[MP_UnitIndex(fabsf(d))];
            return d >= 0.0f ? c - T : c + T;
        };
        const float w = MP_temp_table[int(65535.0f * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z)) & 0xFFFF];
        const float keep = 1.0f - w, s = v.s, sk = 1.0f - s;
        const float rr = moved(c.x, m.x), rg = moved(c.y, m.y), rb = moved(c.z, m.z);
        return {c.x * keep + (rr * s + c.x * sk) * w, c.y * keep + (rg * s + c.y * sk) * w,
                c.z * keep + (rb * s + c.z * sk) * w};
    }
};

// The frame's full task with the pixel rule on columns x0 .. x1 - 1 of row y,
// eight pixels at a time (the same single-precision steps in the same order,
// the tables read with plain loads) as far as whole groups reach; returns
// where the pixels left for the scalar frame start. sums: column x's at
// sums[3 (x - x0)].
__attribute__((target("avx2"))) int dirSharpenLanes(const DirSharpenTaskVariables& v, const MP_Params* p,
                                                     bool geometry, const MP_GeometryRow& mask, int y, int x0,
                                                     int x1, const int32_t* sums)
{
    const MP_FramePass& f = v.frame;
    const int mode = f.layer.blendmode;
    if (!MP_LayerLanesSupported(mode))
        return x0;
    const float opacity = f.layer.opacity;
    const __m256 add = MP_Set8(v.seg.add), unit = MP_Set8(MP_UNIT), one = MP_Set8(1.0f), zero = _mm256_setzero_ps();
    const __m256 s = MP_Set8(v.s), sk = MP_Set8(1.0f - v.s);
    const __m256 lr = MP_Set8(p->lumr), lg = MP_Set8(p->lumg), lb = MP_Set8(p->lumb);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256i stride = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        const uint16_t* src = f.srcRow(y) + 3 * size_t(x);
        uint16_t* d = f.dstRow(y) + 3 * size_t(x);
        const __m256 m = geometry ? MP_GeometryRowOpacity8(mask, x) : one;
        MP_Lanes3 raw, c;
        MP_LoadPixels8(raw, src);
        MP_ScaleUnitLanes::lanes(c, raw);
        const int32_t* q = sums + 3 * size_t(x - x0);
        const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lr, c.r), _mm256_mul_ps(lg, c.g)),
                                         _mm256_mul_ps(lb, c.b));
        const __m256i wi = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(MP_Set8(65535.0f), lum)),
                                            _mm256_set1_epi32(0xFFFF));
        const __m256 w = MP_Gather8(MP_temp_table, wi);
        const __m256 keep = _mm256_sub_ps(one, w);
        __m256 e[3];
        const __m256* cs[3] = {&c.r, &c.g, &c.b};
        for (int ch = 0; ch < 3; ++ch) {
            const __m256i sum = MP_GatherInt8(q + ch, stride);
            const __m256 mean = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), add), unit);
            const __m256 cv = *cs[ch];
            const __m256 diff = _mm256_sub_ps(mean, cv);
            const __m256 T = MP_Gather8(MP_temp2_table, MP_UnitIndex8(_mm256_and_ps(diff, absMask)));
            const __m256 moved = MP_Select8(_mm256_cmp_ps(diff, zero, _CMP_GE_OQ), _mm256_sub_ps(cv, T),
                                            _mm256_add_ps(cv, T));
            e[ch] = _mm256_add_ps(_mm256_mul_ps(cv, keep),
                                  _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(moved, s), _mm256_mul_ps(cv, sk)), w));
        }
        MP_StorePixels8(d, MP_FrameTail8(mode, opacity, c, MP_Lanes3{e[0], e[1], e[2]}, m));
    }
    return x;
}

template <bool Avx2>
void dirSharpenRows(const DirSharpenTaskVariables& v, const MP_Params* p, int first, int end, DirSharpenScratch& w)
{
    const MP_DirSharpenSegment& g = v.seg;
    const int W = v.frame.width, H = v.frame.height, K = v.samples;
    const float ay = g.dy / 4.0f * g.add;
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    // A chunk of columns down all rows of the task, then the next: the
    // sample rows and running sums of a chunk stay in the cache from one row
    // to the next.
    for (int c = 0, x0 = 0; x0 < W; ++c, x0 += kChunk) {
        const int x1 = MP_imin(W, x0 + kChunk);
        const ChunkPlan& plan = v.plans[c];
        for (int r = 0; r < v.ringRows; ++r)
            w.keptRow[r] = -1;
        for (int y = first; y < end; ++y) {
            if (geometry)
                MP_calcGeometryRow(y, p, &mask);
            float py = float(y) - g.dy / 8.0f;
            for (int k = 0; k < K; ++k, py += ay) {
                w.rowIndex[k] = MP_iclamp(truncated(py), 0, H - 1);
                w.rows[k] = v.frame.srcRow(w.rowIndex[k]);
            }
            // The row indices run monotonically with k: boxes only when the
            // kept rows hold all of them.
            const bool boxes = v.ringRows > 0 && abs(w.rowIndex[K - 1] - w.rowIndex[0]) < v.ringRows;
            memset(w.sums, 0, size_t(x1 - x0) * 3 * sizeof(int32_t));
            for (int i = plan.firstPart; i < plan.endPart; ++i) {
                const ChunkPart& part = v.parts[i];
                if (boxes && part.offsets >= 0)
                    addByBoxes<Avx2>(v, plan, part, w, x0);
                else
                    addByRuns<Avx2>(v, w.rows, part.xa, part.xb, x0, w.sums);
            }
            int x = x0;
            if constexpr (Avx2)
                x = dirSharpenLanes(v, p, geometry, mask, y, x0, x1, w.sums);
            MP_FrameFullPixels<MP_ScaleUnit>(v.frame, geometry, mask, y, x, x1,
                                             DirSharpenPixel{v, p, w.sums - 3 * size_t(x0)});
        }
    }
}

} // namespace

MP_DirSharpenSegment MP_DirSharpenSegment::of(const MP_Params& params, int width, int height)
{
    const float* line = params.p[kLineSlot];
    MP_DirSharpenSegment g;
    g.dx = line[2] * float(width) - line[0] * float(width);
    g.dy = line[3] * float(height) - line[1] * float(height);
    const float qx = g.dx / 4.0f, qy = g.dy / 4.0f;
    // Lines from presets are limited before the conversions.
    g.len = int(MP_min(sqrtf(qx * qx + qy * qy), 2.0e9f));
    g.step = int(powf(float(MP_imax(g.len - 1000, 0)), 0.125f));
    if (g.step <= 0)
        g.step = 1;
    g.n = MP_imin(g.len, int(MP_clamp(500.0f * params.previewscalingfactor, 0.0f, 2.0e9f)));
    if (g.n <= 0)
        g.n = 1;
    g.add = float(g.step) / float(g.n);
    return g;
}

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int i = first; i < end; ++i)
        MP_temp2_table[i] = powf(float(i) * MP_UNIT, 0.65f);
    MP_cubicSplineTableFromSlot(first, end, MP_temp_table, MP_TaskKernelParams(t)->p[kCurveSlot]);
}

void MP_Task_calcPixelDirSharpen(TaskFuncParams t)
{
    const DirSharpenTaskVariables& v = *MP_TaskVariables<DirSharpenTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    void* slot = v.scratch->claim();
    if (!slot)
        return;
    DirSharpenScratch w = DirSharpenScratch::in(slot, v);
    if (MP_UseAvx2())
        dirSharpenRows<true>(v, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), w);
    else
        dirSharpenRows<false>(v, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), w);
    v.scratch->release(slot);
}

int MP_calcPixelDirSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6);
    uint16_t* stage = rgbBytes ? static_cast<uint16_t*>(MP_UpdateBuffer(rgbBytes)) : nullptr;
    if (!stage)
        return -1;
    const MP_DirSharpenSegment seg = MP_DirSharpenSegment::of(*params, width, height);
    std::vector<ColumnRun> runs;
    std::vector<int> firstRun, offsets;
    std::vector<ChunkPlan> plans;
    std::vector<ChunkPart> parts;
    if (!buildColumnRuns(seg, width, MP_UI_GetPanoramaMode() != 0, runs, firstRun))
        return -1;
    const int samples = int(firstRun.size()) - 1;
    if (!buildChunkPlans(width, samples, runs, firstRun, plans, parts, offsets))
        return -1;

    DirSharpenTaskVariables& v = DirSharpenTaskParamsV;
    v = DirSharpenTaskVariables{};
    v.frame.set(width, height, src, stage, params->p[kLayerSlot]);
    v.s = params->p[0][0];
    v.seg = seg;
    v.samples = samples;
    v.runs = runs.data();
    v.firstRun = firstRun.data();
    v.plans = plans.data();
    v.parts = parts.data();
    v.offsets = offsets.data();
    // Running sums of the rows one row's samples reach (their rows change by
    // |dy| / 4 x add a sample), for the widest plan, within the budget.
    for (const ChunkPlan& plan : plans)
        v.ringStride = MP_imax(v.ringStride, 3 * (plan.colHi - plan.colLo + 1));
    const float rowsReached = fabsf(seg.dy / 4.0f * seg.add) * float(samples) + 3.0f;
    if (rowsReached < float(height + 2) &&
        size_t(rowsReached) * size_t(v.ringStride) * sizeof(uint32_t) <= kMaxRingBytes)
        v.ringRows = int(rowsReached);
    MP_TaskScratch scratch;
    if (!scratch.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), DirSharpenScratch::bytes(v))) {
        v = DirSharpenTaskVariables{};
        return -1;
    }
    v.scratch = &scratch;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    DirSharpenTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunTablePass(MP_TaskPre1_calcPixelDirSharpen, DirSharpenTaskParams);
    MP_RunChunkedPass(MP_Task_calcPixelDirSharpen, DirSharpenTaskParams, height, 1);
    MP_CopyStagedPicture(watch, stage, dst, width, height);
    v = DirSharpenTaskVariables{};
    return 0;
}
