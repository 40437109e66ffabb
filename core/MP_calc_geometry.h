#pragma once
// The selective mask: up to 32 soft-edged superellipse shapes per effect, turned
// into process-wide lookup tables once per run, then read per pixel.

#include "core/MP_calc_types.h"
#include "core/MP_calc_tables.h"

// Fixed-point scale of the column and row values: 2^28 stands for 1.0.
#define MP_GEO_ONE (1 << 28)
#define MP_GEO_OUTSIDE (1 << 29)
#define MP_GEO_PROFILE 16384

// Tables of the last preparation.
extern int32_t* MP_geo_table[MP_MAX_GEOMETRYSETS];  // pairs: [2x] column value, [2y+1] row value
extern int32_t MP_geo_size[MP_MAX_GEOMETRYSETS];    // pairs allocated per record
extern float MP_geo_exponent2[MP_MAX_GEOMETRYSETS][MP_GEO_PROFILE];
extern float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS][3];
extern uint8_t* MP_geo_lineaddidx;                  // 32 record indices per row
extern uint8_t* MP_geo_linesubidx;
extern int32_t* MP_geo_lineaddam;                   // used entries per row
extern int32_t* MP_geo_linesubam;
extern int32_t MP_geo_lineaddsize;                  // rows the four row tables hold

// Prepares the mask of the geometry records in `slot` for a width x height picture:
// rewrites the records in place, fills the block's geometry fields and the tables.
void MP_calcPrepareGeometry(int width, int height, int slot, MP_Params* params);
// Makes sure the tables hold max(width, height) pairs per record and `height` rows.
// Returns 0, or -1 when a table cannot be had (then all tables are freed).
int MP_geometryAllocBuffers(int width, int height);
void MP_geometryFreeBuffers();

// Sampling step of the drivers' neighbourhood loops.
int MP_calcLoopstep(int loopstep, int radius, const MP_Params* params);

// Task functions of the preparation.
void MP_TaskPre_calcPrepareGeometry(TaskFuncParams t);
void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams t);
void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams t);
void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams t);

// Strongest profile value of the shapes listed for row y that cover column x, or -1.
inline float MP_geometryListMax(int x, int y, const uint8_t* list, int count)
{
    float best = -1.0f;
    for (int i = 0; i < count; ++i) {
        const int g = list[i];
        const int32_t* table = MP_geo_table[g];
        const int32_t c = table[2 * x];
        if (c < MP_GEO_ONE) {
            const int32_t s = c + table[2 * y + 1];
            if (s < MP_GEO_ONE) {
                const float v = MP_geo_exponent2[g][s >> 14];
                if (v > best)
                    best = v;
            }
        }
    }
    return best;
}

// Mask opacity 0..1 of pixel (x, y) from the tables of the last preparation.
// Only x, y and the block's additive count are read; width, height and slot
// complete the signature shared with the device kernels.
inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, const MP_Params* params)
{
    float add = MP_geometryListMax(x, y, MP_geo_lineaddidx + 32 * y, MP_geo_lineaddam[y]);
    const float sub = MP_geometryListMax(x, y, MP_geo_linesubidx + 32 * y, MP_geo_linesubam[y]);
    if (add < 0.0f)
        add = params->geometry_addam > 0 ? 0.0f : 1.0f; // subtractive shapes alone start from full opacity
    const float o = sub >= 0.0f ? add - sub : add;
    if (o < 0.0025f)
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

// source x (1 - opacity) + effect x opacity, per channel.
inline MP_float3 MP_calcGeometryMethodBlend(float sr, float sg, float sb, float er, float eg, float eb, float opacity)
{
    const float keep = 1.0f - opacity;
    return {sr * keep + er * opacity, sg * keep + eg * opacity, sb * keep + eb * opacity};
}
