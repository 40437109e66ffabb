#pragma once
// The masked pixel tail every effect shares: a pixel outside the selective mask
// keeps its source; inside, the effect is laid over the source with blend mode
// and opacity, mixed with the source by the mask weight and stored as 16 bit.
// Inline, as it runs in the hot loop of each pass.
//
// The effect frame on top of it: the pass record of a pixel task (MP_FramePass),
// the full task's rows written once (MP_FrameFullRows) with the effect as an
// inline functor, the reduced task's plain rows (MP_FrameReducedRows) and the
// choice between the two (MP_RunFramePixelPass).

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_tasks.h"

#include <cstdint>

// 1/65535 as the effects scale a 16-bit channel: a single-precision multiplication.
constexpr float MP_UNIT = 1.5259022e-05f;

// A 0..65535 value to 16 bit, truncated; values outside the range are limited.
inline uint16_t MP_Store16(float v)
{
    return v > 0.0f ? (v < 65535.0f ? uint16_t(int(v)) : uint16_t(65535)) : uint16_t(0);
}

// 0..1 to 16 bit, truncated; channels outside 0..1 are limited.
inline uint16_t MP_StoreUnit(float v)
{
    return v > 0.0f ? (v < 1.0f ? uint16_t(int(65535.0f * v)) : uint16_t(65535)) : uint16_t(0);
}

// Index (int)(65535 v) of a 0..1 value into a 65536-entry table, truncated and
// limited to the table (no number: 0). Values derived from slots come from
// presets and add-ons and are not trusted to stay inside 0..1.
inline int MP_UnitIndex(float v)
{
    const float s = 65535.0f * v;
    return s > 0.0f ? (s < 65535.0f ? int(s) : 65535) : 0;
}

// The same for a value already on the 0..65535 scale.
inline int MP_ScaledIndex(float s) { return s > 0.0f ? (s < 65535.0f ? int(s) : 65535) : 0; }

// Mask weight of pixel x of a row: 1 without a selective mask.
inline float MP_MaskWeight(bool geometry, const MP_GeometryRow& row, int x)
{
    return geometry ? MP_calcGeometryRowOpacity(row, x) : 1.0f;
}

// A pixel outside the mask: its source channels (0..1) back to 16 bit.
inline void MP_StoreSourcePixel(uint16_t* d, float r, float g, float b)
{
    d[0] = uint16_t(int(65535.0f * r));
    d[1] = uint16_t(int(65535.0f * g));
    d[2] = uint16_t(int(65535.0f * b));
}

// A pixel inside the mask (weight 0 < m <= 1): the effect e over the source s
// with blend mode and opacity, then mixed with the source by m (at m = 1 the mix
// would give the blend itself, so it is skipped), stored as 16 bit.
inline void MP_StoreLayeredPixel(uint16_t* d, int blendmode, float opacity, float sr, float sg, float sb, float er,
                                 float eg, float eb, float m)
{
    MP_float3 o = MP_calcLayerMethodOpacity(blendmode, sr, sg, sb, er, eg, eb, opacity);
    if (m < 1.0f)
        o = MP_calcGeometryMethodBlend(sr, sg, sb, o.x, o.y, o.z, m);
    d[0] = MP_StoreUnit(o.x);
    d[1] = MP_StoreUnit(o.y);
    d[2] = MP_StoreUnit(o.z);
}

// --- The effect frame -----------------------------------------------------------------------

// What every pixel task of an effect reads beside the effect's own values: the
// picture's size, the pass's buffers (dst is the scratch buffer when a driver
// stages) and the layer settings. An effect's task-variable block holds one.
struct MP_FramePass
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    MP_LayerParams layer{0, 1.0f};

    void set(int w, int h, const void* source, void* destination, const float* layerSlot)
    {
        width = w;
        height = h;
        src = static_cast<const uint16_t*>(source);
        dst = static_cast<uint16_t*>(destination);
        layer = MP_LayerParams::decode(layerSlot);
    }
    const uint16_t* srcRow(int y) const { return src + size_t(y) * size_t(width) * 3; }
    uint16_t* dstRow(int y) const { return dst + size_t(y) * size_t(width) * 3; }

    // The source rows of a 3 x 3 window around row y; the edge row stands in
    // beyond the top and bottom.
    struct Rows3
    {
        const uint16_t* up;
        const uint16_t* mid;
        const uint16_t* down;
    };
    Rows3 rows3(int y) const { return {srcRow(MP_imax(y - 1, 0)), srcRow(y), srcRow(MP_imin(y + 1, height - 1))}; }
};

// Input scalings of the frame: a channel to 0..1, or into 0.001..1 for effects
// that divide by their channels (that value is then also the source of the
// layer and mask steps and of an unmasked pixel's write-back).
struct MP_ScaleUnit
{
    static MP_float3 pixel(const uint16_t* s) { return {s[0] * MP_UNIT, s[1] * MP_UNIT, s[2] * MP_UNIT}; }
};
struct MP_ScaleMapped
{
    static float channel(uint16_t c) { return c * MP_UNIT * 0.999f + 0.001f; }
    static MP_float3 pixel(const uint16_t* s) { return {channel(s[0]), channel(s[1]), channel(s[2])}; }
};

// The full pixel task on pixels [x0, x1) of row y (mask row `mask` read when
// `geometry`): per pixel the scaled source v, the mask weight m (a pixel with
// m <= 0 gets v back), the effect `effect(x, y, v)` (three channels, 0..1
// scale), layer blend and opacity, the mix with v by m and the truncating
// write-back.
template <class Scale, class Effect>
inline void MP_FrameFullPixels(const MP_FramePass& f, bool geometry, const MP_GeometryRow& mask, int y, int x0,
                               int x1, Effect&& effect)
{
    const uint16_t* s = f.srcRow(y) + 3 * size_t(x0);
    uint16_t* d = f.dstRow(y) + 3 * size_t(x0);
    for (int x = x0; x < x1; ++x, s += 3, d += 3) {
        const MP_float3 v = Scale::pixel(s);
        const float m = MP_MaskWeight(geometry, mask, x);
        if (m <= 0.0f) {
            MP_StoreSourcePixel(d, v.x, v.y, v.z);
            continue;
        }
        const MP_float3 e = effect(x, y, v);
        MP_StoreLayeredPixel(d, f.layer.blendmode, f.layer.opacity, v.x, v.y, v.z, e.x, e.y, e.z, m);
    }
}

// The full pixel task over rows [first, end): MP_FrameFullPixels on every row.
template <class Scale = MP_ScaleUnit, class Effect>
inline void MP_FrameFullRows(const MP_FramePass& f, const MP_Params* params, int first, int end, Effect&& effect)
{
    const bool geometry = params->geometry_needed != 0;
    MP_GeometryRow mask;
    for (int y = first; y < end; ++y) {
        if (geometry)
            MP_calcGeometryRow(y, params, &mask);
        MP_FrameFullPixels<Scale>(f, geometry, mask, y, 0, f.width, effect);
    }
}

// The layer pass of a driver that filtered into a picture of its own: over
// rows [first, end) the filtered picture (RGB48, the frame's size) laid over
// the frame's src with layer and mask into its dst. It reads both at the pixel
// it writes only, so dst may be src.
inline void MP_FrameLayerRows(const MP_FramePass& f, const MP_Params* params, int first, int end,
                              const uint16_t* filtered)
{
    const size_t width = size_t(f.width);
    MP_FrameFullRows(f, params, first, end, [&](int x, int y, const MP_float3&) {
        return MP_ScaleUnit::pixel(filtered + (size_t(y) * width + size_t(x)) * 3);
    });
}

// The reduced task on pixels [x0, x1) of row y for effects that compute on the
// scaled channels: the effect on v, written back truncated (limited to 0..1).
template <class Scale, class Effect>
inline void MP_FrameReducedPixels(const MP_FramePass& f, int y, int x0, int x1, Effect&& effect)
{
    const uint16_t* s = f.srcRow(y) + 3 * size_t(x0);
    uint16_t* d = f.dstRow(y) + 3 * size_t(x0);
    for (int x = x0; x < x1; ++x, s += 3, d += 3) {
        const MP_float3 e = effect(x, y, Scale::pixel(s));
        d[0] = MP_StoreUnit(e.x);
        d[1] = MP_StoreUnit(e.y);
        d[2] = MP_StoreUnit(e.z);
    }
}

// The reduced task over rows [first, end).
template <class Scale = MP_ScaleUnit, class Effect>
inline void MP_FrameReducedRows(const MP_FramePass& f, int first, int end, Effect&& effect)
{
    for (int y = first; y < end; ++y)
        MP_FrameReducedPixels<Scale>(f, y, 0, f.width, effect);
}

// The pixel pass of an effect: the full task when the layer or the mask needs
// it (a blend mode, an opacity below 1, a selective mask prepared on `params`),
// the reduced one otherwise, in chunks with progress after every `cadence`-th
// chunk; a pixel's rows depend on no other chunk's, so the chunks between two
// reports run without a wait (MP_RunChunkedPassBalanced). Returns whether the
// full task ran.
inline bool MP_RunFramePixelPass(MP_TaskFunc full, MP_TaskFunc reduced, const MP_LayerParams& layer,
                                 const MP_Params& params, const TaskFuncParams& base, int height, int cadence)
{
    const bool useFull = layer.needsFullPath(params);
    MP_RunChunkedPassBalanced(useFull ? full : reduced, base, height, cadence);
    return useFull;
}
