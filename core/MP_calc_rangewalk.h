#pragma once
// The edge-preserving neighbourhood walk of local contrast, veiling glare,
// local contour, the variance and sky denoise and the edge enhancers: around a
// pixel of centre luminance k every u-th row and column of the kernel shape
// (half-widths from lx) is sampled, each sample weighing
//     q = localexp[dy][dx] x R[65536 + m - k]   (m its luminance),
// and the walk sums Q = sum q, P = sum q x m (or, with the power sums,
// P = sum q x S[65536 + m - k]) and, for veiling glare and the denoises, the
// weighted source channels (from planes of one channel each, so that the
// lanes load them like the luminance); a walk with the channel sums but
// without the power sums leaves P at 0, as its callers take their means from
// the channels alone. R and S are the walk's range and power
// tables, MP_temp4_table and MP_temp_table unless a run names others. The
// centres are the row's own luminances, or those a caller gives for the row
// (the artistic edge enhancer walks around each pixel's mean luminance). Rows
// stay on the loop step's grid and are clipped at the picture; columns are
// clipped on the grid, or wrapped around in panorama mode through a column map.
//
// A row is walked in three parts: the borders with the column tests, the
// interior (every offset inside the row) without them, in AVX-512 lanes of
// sixteen pixels or AVX2 lanes of eight where the processor has them, pixel by
// pixel otherwise. Each lane adds its samples in the order of the one-pixel
// walk, so every form gives the same sums to the bit.

#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cstddef>
#include <cstdint>

// Offsets of localexp and lx run from -500 to 500.
#define MP_RANGEWALK_MAX_RADIUS 500

struct MP_RangeSums
{
    float Q, P, R, G, B;
};

struct MP_RangeWalk
{
    int width = 0;
    int height = 0;
    int radius = 1;   // row reach, at most 500
    int loopstep = 1; // between sampled rows and columns, at least 1
    int reach = 1;    // the largest column half-width read (localexp is filled up to it)
    const int16_t* lx = nullptr;      // half-widths of the parameter block, entry 500 + dy
    const uint16_t* lum = nullptr;    // luminance plane, width x height
    // The same luminances as floats, or null: the AVX-512 walk without power
    // sums reads them inside the row instead of widening and converting.
    const float* lumFloat = nullptr;
    const uint16_t* planes[3] = {};   // source red, green and blue planes (veiling glare)
    const int32_t* pancols = nullptr; // panorama column map (MP_FillPanoramaColumns), or null
    // The e of the range weight 1 / (|d| c + e) that the range table holds.
    float rangeOffset = 0.01f;
    // The 131072-entry tables the walk reads at 65536 + m - k: the range weight
    // and, for the power sums, the value summed.
    const float* rangeTable = MP_temp4_table;
    const float* powerTable = MP_temp_table;
    // The power table holds the signed square roots of the differences (the edge
    // enhancer's: -sqrt(d c) for a neighbour brighter by d, +sqrt(i c) for one
    // darker by i + 1, c = 1 / 65535): the AVX-512 walk works them out instead.
    bool signedRootPower = false;
    // Pixels whose value in this plane (width x height, or null) is at most
    // skipAtMost need no sums (local contrast leaves them as they are): the row
    // walk leaves them out where it can and gives them sums of 0.
    const uint16_t* skipPlane = nullptr;
    int skipAtMost = -1;

    // The half-width of row offset dy, kept inside the filled part of localexp.
    int halfWidth(int dy) const
    {
        const int h = lx[MP_RANGEWALK_MAX_RADIUS + dy];
        return h < 0 ? 0 : (h > reach ? reach : h);
    }
    // The walk of a run over the luminance plane `lum` (and, when not null,
    // `planes`: red, green and blue planes of width x height each one after the
    // other); every half-width of `lx` it reads gets its weights from the run's
    // spatial pass (reach). No pixel is skipped, no float plane is read.
    void set(int w, int h, int r, int step, const int16_t* shape, const uint16_t* luminance,
             const uint16_t* channelPlanes, const int32_t* columnMap);
    // The largest half-width over the row offsets -radius..radius, at most 500:
    // the columns of localexp a run must fill.
    static int largestHalfWidth(const int16_t* lx, int radius);
};

// Entries of the panorama column map: offsets from -501 to width + 500.
inline size_t MP_PanoramaColumnCount(int width) { return size_t(width) + 2 * (MP_RANGEWALK_MAX_RADIUS + 1); }
// Entry 501 + x + o is the column offset o from column x reads: a true modulo
// of the width, so even a half-width beyond the picture's width stays inside.
void MP_FillPanoramaColumns(int32_t* map, int width);

// Spatial weights of the walk: localexp[500 + dy][500 + dx] =
// MP_exp_table[min((int)((dx^2 + dy^2) x k), 65535)] for the rows dy of
// [first, end) - radius and the columns -reach..reach.
void MP_FillRangeWalkSpatialRows(int first, int end, int radius, int reach, float k);

// The sums of the walk around one pixel (k its centre luminance); with
// `Power`, P sums the weighted MP_temp_table entries of the differences.
template <bool Colours, bool Power = false>
void MP_RangeWalkPixel(const MP_RangeWalk& w, int x, int y, int k, MP_RangeSums& s);

// The sums of every pixel of row y into out[0..width) (0 for the pixels of the
// skip plane); `centres` (width values) stands in for the row's own
// luminances as the centres k, when given.
template <bool Colours, bool Power = false>
void MP_RangeWalkRow(const MP_RangeWalk& w, int y, MP_RangeSums* out, const uint16_t* centres = nullptr);

// The rows a driver holds for the walk's pixel pass: one row of sums per
// running task and, in panorama mode, the column map.
struct MP_RangeWalkBuffers
{
    MP_TaskScratch rowSums;
    MP_Owned panorama;
    const int32_t* pancols = nullptr;
    // False (the driver returns -1) when they cannot be had.
    bool allocate(int width);
};

// A task's claim on one row of sums for its run.
struct MP_RangeRowSums
{
    MP_TaskScratch* scratch;
    MP_RangeSums* sums;
    explicit MP_RangeRowSums(MP_TaskScratch* s) : scratch(s), sums(static_cast<MP_RangeSums*>(s->claim())) {}
    ~MP_RangeRowSums() { scratch->release(sums); }
    MP_RangeRowSums(const MP_RangeRowSums&) = delete;
    MP_RangeRowSums& operator=(const MP_RangeRowSums&) = delete;
};

// Rows [first, end) of the walk's planes from the RGB48 source: the luminance
// (14-bit weights of 16384 from the block) and, when the walk has them, one
// plane per channel.
void MP_RangeWalkPlaneRows(const MP_Params* params, const uint16_t* src, const MP_RangeWalk& w, int first, int end);
