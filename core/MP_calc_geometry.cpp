// Selective-mask geometry: preparation of the shape tables and the loop step.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Per record, max(width, height) pairs: the X pass writes the even entries and the Y pass the odd
// ones, so the two passes never overlap.
int32_t* MP_geo_table[MP_MAX_GEOMETRYSETS] = {};
int32_t MP_geo_size[MP_MAX_GEOMETRYSETS] = {};
// Read at (column value + row value) >> 14; a sum below MP_GEO_ONE shifts to at most 16383, inside
// the 16384 entries.
float MP_geo_exponent2[MP_MAX_GEOMETRYSETS][MP_GEO_PROFILE];
uint8_t* MP_geo_lineaddidx = nullptr;
uint8_t* MP_geo_linesubidx = nullptr;
int32_t* MP_geo_lineaddam = nullptr;
int32_t* MP_geo_linesubam = nullptr;
int32_t MP_geo_lineaddsize = 0;
int32_t MP_geo_xfirst[MP_MAX_GEOMETRYSETS] = {};
int32_t MP_geo_xspan[MP_MAX_GEOMETRYSETS] = {};

// (f, k, opacity) each profile was built for; -1 matches no prepared record.
float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS][3] = {
    {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
    {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
    {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
    {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
};

namespace {

// Reaches every preparation task through TaskParamsV; record is set before each pass, and that
// pass reads the record just set.
struct GeometryTaskVariables
{
    int width;
    int height;
    int record;
    int slot;
};

GeometryTaskVariables TaskParamsV;

// N tasks over 0..total, task j ending at j * total / N in integers; then a wait.
void runSplitPass(MP_TaskFunc function, TaskFuncParams base, int total)
{
    MP_Split split;
    split.count = total;
    split.tasks = MP_idealThreadCount;
    split.exact = true;
    MP_RunSplitPass(function, base, split);
}

// Fixed-point distance of one axis: u^k x 2^28 inside the shape, 2^29 outside.
inline int32_t axisValue(float u, float k)
{
    // Example: u = 0.5 and k = 2 give 0.25 x 2^28 = 67108864. u = 1 gives exactly MP_GEO_ONE,
    // which the per-pixel tests (value < MP_GEO_ONE) count as outside; two inside values sum to
    // less than 2^29.
    if (u <= 1.0f)
        return int32_t(powf(u, k) * 268435456.0f);
    return MP_GEO_OUTSIDE;
}

// The columns of record g inside its shape, as one run first .. first + span - 1;
// a shape that wraps around the edges (or any other split) gets every column.
void columnExtent(int g, int width)
{
    const int32_t* table = MP_geo_table[g];
    // Example with width 10: inside columns 3..6 give first 3 and span 4; inside columns 0..2 and
    // 8..9 leave a gap, so first 0 and span 10. With no column inside, first and end both become
    // width and the span is 0, so the row lists skip the record at every column.
    int first = 0;
    while (first < width && table[2 * first] >= MP_GEO_ONE)
        ++first;
    int end = width;
    while (end > first && table[2 * (end - 1)] >= MP_GEO_ONE)
        --end;
    for (int x = first; x < end; ++x) {
        if (table[2 * x] >= MP_GEO_ONE) {
            first = 0;
            end = width;
            break;
        }
    }
    MP_geo_xfirst[g] = first;
    MP_geo_xspan[g] = end - first;
}

} // namespace

void MP_geometryFreeBuffers()
{
    for (int g = 0; g < MP_MAX_GEOMETRYSETS; ++g) {
        free(MP_geo_table[g]);
        MP_geo_table[g] = nullptr;
        MP_geo_size[g] = 0;
    }
    free(MP_geo_lineaddidx);
    free(MP_geo_linesubidx);
    free(MP_geo_lineaddam);
    free(MP_geo_linesubam);
    MP_geo_lineaddidx = nullptr;
    MP_geo_linesubidx = nullptr;
    MP_geo_lineaddam = nullptr;
    MP_geo_linesubam = nullptr;
    MP_geo_lineaddsize = 0;
}

int MP_geometryAllocBuffers(int width, int height)
{
    // Column x sits at [2x] and row y at [2y + 1], hence the longer side.
    const int pairs = MP_imax(width, height);
    for (int g = 0; g < MP_MAX_GEOMETRYSETS; ++g) {
        if (MP_geo_table[g] && MP_geo_size[g] >= pairs)
            continue;
        free(MP_geo_table[g]);
        MP_geo_table[g] = static_cast<int32_t*>(malloc(size_t(MP_imax(pairs, 1)) * 2 * sizeof(int32_t)));
        MP_geo_size[g] = MP_geo_table[g] ? pairs : 0;
        if (!MP_geo_table[g]) {
            // A failure frees every table, so afterwards either all tables exist or none do.
            MP_geometryFreeBuffers();
            return -1;
        }
    }
    if (!MP_geo_lineaddidx || MP_geo_lineaddsize < height) {
        const size_t rows = size_t(MP_imax(height, 1));
        free(MP_geo_lineaddidx);
        free(MP_geo_linesubidx);
        free(MP_geo_lineaddam);
        free(MP_geo_linesubam);
        MP_geo_lineaddidx = static_cast<uint8_t*>(malloc(rows * 32));
        MP_geo_linesubidx = static_cast<uint8_t*>(malloc(rows * 32));
        MP_geo_lineaddam = static_cast<int32_t*>(malloc(rows * sizeof(int32_t)));
        MP_geo_linesubam = static_cast<int32_t*>(malloc(rows * sizeof(int32_t)));
        MP_geo_lineaddsize = height;
        if (!MP_geo_lineaddidx || !MP_geo_linesubidx || !MP_geo_lineaddam || !MP_geo_linesubam) {
            MP_geometryFreeBuffers();
            return -1;
        }
    }
    return 0;
}

// --- Preparation tasks ------------------------------------------------------------------

void MP_TaskPre_calcPrepareGeometry(TaskFuncParams t)
{
    // Each record holds 8 floats: mode, the two reciprocal radii, f, k, opacity and the centre x
    // and y, as MP_calcPrepareGeometry rewrote them.
    const GeometryTaskVariables* v = MP_TaskVariables<GeometryTaskVariables>(t);
    const float* rec = MP_TaskKernelParams(t)->p[v->slot] + 8 * v->record;
    const float f = rec[3];
    const float k = rec[4];
    const float opacity = rec[5];
    // Example: k = 2 gives d = 1.08. The profile falls from opacity at x = 0 to 0 at x = 1, f
    // shaping the falloff between them.
    const float d = 0.08f * k + 0.92f;
    const float invd = 1.0f / d;
    float* profile = MP_geo_exponent2[v->record];
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float x = float(i) * 6.1038882e-05f; // i x 16385 / 2^28: entry 16383 lies at x ~ 1
        profile[i] = powf(1.0f - powf(x, invd), f) * opacity;
    }
}

void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams t)
{
    const GeometryTaskVariables* v = MP_TaskVariables<GeometryTaskVariables>(t);
    const float* rec = MP_TaskKernelParams(t)->p[v->slot] + 8 * v->record;
    const float rx = rec[1];
    const float k = rec[4];
    const float cx = rec[6];
    const float w = float(v->width);
    int32_t* table = MP_geo_table[v->record];
    for (int x = MP_RangeFirst(t.w[1]); x < MP_RangeEnd(t.w[1]); ++x) {
        const float fx = float(x);
        // rx is the reciprocal of the radius in pixels, so dx x rx reaches 1 at the shape's edge
        // along the row.
        float dx = fabsf(fx - cx);
        if (MP_UI_GetPanoramaMode()) // the shape wraps around the left and right edges
            dx = MP_min(dx, MP_min(fabsf(fx - w - cx), fabsf(fx + w - cx)));
        table[2 * x] = axisValue(dx * rx, k);
    }
}

void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams t)
{
    const GeometryTaskVariables* v = MP_TaskVariables<GeometryTaskVariables>(t);
    const float* rec = MP_TaskKernelParams(t)->p[v->slot] + 8 * v->record;
    // The row value uses the same exponent k, so column plus row value is (dx x rx)^k + (dy x
    // ry)^k, the superellipse distance.
    const float ry = rec[2];
    const float k = rec[4];
    const float cy = rec[7];
    int32_t* table = MP_geo_table[v->record];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        table[2 * y + 1] = axisValue(fabsf(float(y) - cy) * ry, k);
}

void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams t)
{
    const MP_Params* p = MP_TaskKernelParams(t);
    // Needs every record's row values, so it runs once after all records are prepared.
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        int am = 0;
        for (int i = 0; i < p->geometry_addam; ++i) {
            const int g = p->geometry_addidx[i];
            // Only shapes whose row value is inside can reach this row; the others are left out,
            // so the per-pixel loops never visit them.
            if (MP_geo_table[g][2 * y + 1] < MP_GEO_ONE)
                MP_geo_lineaddidx[32 * y + am++] = uint8_t(g);
        }
        MP_geo_lineaddam[y] = am;
        am = 0;
        for (int i = 0; i < p->geometry_subam; ++i) {
            const int g = p->geometry_subidx[i];
            if (MP_geo_table[g][2 * y + 1] < MP_GEO_ONE)
                MP_geo_linesubidx[32 * y + am++] = uint8_t(g);
        }
        MP_geo_linesubam[y] = am;
    }
}

// --- Preparation ------------------------------------------------------------------------

void MP_calcPrepareGeometry(int width, int height, int slot, MP_Params* params)
{
    MP_CoreLock lock;
    // Cleared before anything else, so an early return leaves geometry_needed 0 and empty add and
    // sub lists.
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
    if (MP_geometryAllocBuffers(width, height) != 0)
        return; // no tables: the driver runs without a mask

    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.slot = slot;
    TaskFuncParams base = MP_TaskParams(params, &TaskParamsV);

    int count = 0;
    for (int g = 0; g < MP_MAX_GEOMETRYSETS; ++g) {
        float* rec = params->p[slot] + 8 * g;
        const float mode = rec[0];
        // Mode 1 adds to the mask and mode 2 takes away from it; a record of any other non-zero
        // mode is still converted and counted in geometry_needed but enters neither list.
        if (mode == 0.0f)
            continue;
        if (mode == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = g;
        else if (mode == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = g;

        // Fractions 0..1 become reciprocal radii in pixels, floored at 0.001 of the side. Example:
        // 0.5 on a 1000-pixel width gives 1 / 500.5, about 0.001998.
        rec[1] = 1.0f / ((0.999f * rec[1] + 0.001f) * float(width));
        rec[2] = 1.0f / ((0.999f * rec[2] + 0.001f) * float(height));
        rec[3] = (1.0f - rec[3]) * 1.999f + 0.001f;
        // k runs from 1.002 to 2 below e = 0.5 and from 2 up to 18 above, both pieces giving 2 at
        // the join. Example: e = 0.75 gives q = 2 and k = 6.
        const float e = 0.999f * rec[4] + 0.001f;
        if (e < 0.5f) {
            rec[4] = 2.0f * e + 1.0f;
        } else {
            const float q = 8.0f * (e - 0.5f);
            rec[4] = q * q + 2.0f;
        }
        rec[6] = rec[6] * float(width);
        rec[7] = rec[7] * float(height);

        TaskParamsV.record = g;
        float* cached = MP_geo_exponent2_par[g];
        // The profile depends only on f, k and opacity, so it is rebuilt only when one of them
        // changed; the initial -1 never equals a rewritten f, which is at least 0.001.
        if (cached[0] != rec[3] || cached[1] != rec[4] || cached[2] != rec[5]) {
            runSplitPass(MP_TaskPre_calcPrepareGeometry, base, MP_GEO_PROFILE);
            // A cancelled run drops its tasks: then the profile is not what the cache says.
            const bool built = !MP_CancelApplies();
            cached[0] = built ? rec[3] : -1.0f;
            cached[1] = rec[4];
            cached[2] = rec[5];
        }
        // columnExtent reads the X table, so it must come after it; the Y table is independent of
        // both.
        runSplitPass(MP_TaskPre_calcPrepareGeometryXTable, base, width);
        columnExtent(g, width);
        runSplitPass(MP_TaskPre_calcPrepareGeometryYTable, base, height);
        ++count;
    }
    runSplitPass(MP_TaskPre_calcPrepareGeometryLineTable, base, height);
    params->geometry_needed = count;
}

// Integer division: loopstep 2, radius 10 and multiplier 3 give 2 + 3 = 5.
int MP_calcLoopstep(int loopstep, int radius, const MP_Params* params)
{
    // The multiplier comes from the sample rate; below 1 it would divide by zero.
    const int divisor = MP_imax(1, int(params->cpu_loopstep_mulitplier));
    return loopstep + radius / divisor;
}
