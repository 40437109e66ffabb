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
// Columns first .. first + span - 1 hold every column of a record inside its shape.
extern int32_t MP_geo_xfirst[MP_MAX_GEOMETRYSETS];
extern int32_t MP_geo_xspan[MP_MAX_GEOMETRYSETS];

// Prepares the mask of the geometry records in `slot` for a width x height picture:
// rewrites the records in place, fills the block's geometry fields and the tables.
void MP_calcPrepareGeometry(int width, int height, int slot, MP_Params* params);
// Whether mask slot `slot` holds a shape: a record whose mode is not 0, as
// MP_calcPrepareGeometry counts them. Known before the mask is prepared.
inline bool MP_GeometrySlotHasShape(const MP_Params& params, int slot)
{
    for (int g = 0; g < MP_MAX_GEOMETRYSETS; ++g)
        if (params.p[slot][8 * g] != 0.0f)
            return true;
    return false;
}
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

// The shapes that reach one row, gathered once per row so that the pixels of
// the row read only their column values: a pixel task calls
// MP_calcGeometryRow at the start of a row and MP_calcGeometryRowOpacity per
// pixel, with the same result as MP_calcGeometryMethodOpacity.
struct MP_GeometryList
{
    int count = 0;
    const int32_t* columns[MP_MAX_GEOMETRYSETS]; // column values at [2x]
    const float* profile[MP_MAX_GEOMETRYSETS];
    int32_t row[MP_MAX_GEOMETRYSETS];            // the row's value of each shape
    int32_t first[MP_MAX_GEOMETRYSETS];          // column extent of each shape
    uint32_t span[MP_MAX_GEOMETRYSETS];
};
struct MP_GeometryRow
{
    MP_GeometryList add, sub;
    float uncovered = 1.0f; // opacity where no additive shape reaches: 0 with additive shapes, else 1
};

inline void MP_geometryGatherList(MP_GeometryList* list, const uint8_t* indices, int count, int y)
{
    list->count = count;
    for (int i = 0; i < count; ++i) {
        const int g = indices[i];
        list->columns[i] = MP_geo_table[g];
        list->profile[i] = MP_geo_exponent2[g];
        list->row[i] = MP_geo_table[g][2 * y + 1];
        list->first[i] = MP_geo_xfirst[g];
        list->span[i] = uint32_t(MP_geo_xspan[g]);
    }
}

inline void MP_calcGeometryRow(int y, const MP_Params* params, MP_GeometryRow* row)
{
    MP_geometryGatherList(&row->add, MP_geo_lineaddidx + 32 * y, MP_geo_lineaddam[y], y);
    MP_geometryGatherList(&row->sub, MP_geo_linesubidx + 32 * y, MP_geo_linesubam[y], y);
    row->uncovered = params->geometry_addam > 0 ? 0.0f : 1.0f; // subtractive shapes alone start from full opacity
}

// Strongest profile value of the listed shapes that cover column x, or -1.
inline float MP_geometryListMax(const MP_GeometryList& list, int x)
{
    float best = -1.0f;
    for (int i = 0; i < list.count; ++i) {
        if (uint32_t(x - list.first[i]) >= list.span[i])
            continue; // left or right of the shape: no table read
        const int32_t c = list.columns[i][2 * x];
        if (c < MP_GEO_ONE) {
            const int32_t s = c + list.row[i];
            if (s < MP_GEO_ONE) {
                const float v = list.profile[i][s >> 14];
                if (v > best)
                    best = v;
            }
        }
    }
    return best;
}

// Overlapping additive shapes combine by maximum; the strongest subtractive
// shape is taken away; results below 0.0025 count as 0.
inline float MP_calcGeometryRowOpacity(const MP_GeometryRow& row, int x)
{
    float add = MP_geometryListMax(row.add, x);
    if (add < 0.0f)
        add = row.uncovered;
    if (row.sub.count > 0) {
        const float sub = MP_geometryListMax(row.sub, x);
        if (sub >= 0.0f)
            add -= sub;
    }
    if (add < 0.0025f)
        return 0.0f;
    return add < 1.0f ? add : 1.0f;
}

// Mask opacity 0..1 of pixel (x, y) from the tables of the last preparation.
// Only x, y and the block's additive count are read; width, height and slot
// complete the signature shared with the device kernels.
inline float MP_geometryPixelMax(int x, int y, const uint8_t* indices, int count)
{
    float best = -1.0f;
    for (int i = 0; i < count; ++i) {
        const int32_t* table = MP_geo_table[indices[i]];
        const int32_t c = table[2 * x];
        if (c < MP_GEO_ONE) {
            const int32_t s = c + table[2 * y + 1];
            if (s < MP_GEO_ONE) {
                const float v = MP_geo_exponent2[indices[i]][s >> 14];
                if (v > best)
                    best = v;
            }
        }
    }
    return best;
}

inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, const MP_Params* params)
{
    float add = MP_geometryPixelMax(x, y, MP_geo_lineaddidx + 32 * y, MP_geo_lineaddam[y]);
    const float sub = MP_geometryPixelMax(x, y, MP_geo_linesubidx + 32 * y, MP_geo_linesubam[y]);
    if (add < 0.0f)
        add = params->geometry_addam > 0 ? 0.0f : 1.0f;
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
