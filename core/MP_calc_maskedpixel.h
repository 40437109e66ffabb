#pragma once
// The masked pixel tail the tone-mapping, soft and Retinex passes share: a pixel
// outside the selective mask keeps its source; inside, the effect is laid over
// the source with blend mode and opacity, mixed with the source by the mask
// weight and stored as 16 bit. Inline, as it runs in the hot loop of each pass.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"

#include <cstdint>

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
