#pragma once
// Types shared by every part of the computation core and its callers.

#include <cstddef>
#include <cstdint>

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500

#define MP_CALCMODE_CPU 1

// The parameter block of one kernel run. Its byte layout is shared with the
// device-side `Params` of the OpenCL kernel source and must not change.
struct MP_Params
{
    int32_t loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int16_t lx_max;
    int32_t depthmapwidth;
    int32_t depthmapheight;
    void* depthmap;
};

static_assert(sizeof(MP_Params) == 13768, "MP_Params must match the device layout");
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, b) == 368);
static_assert(offsetof(MP_Params, c) == 396);
static_assert(offsetof(MP_Params, d) == 424);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
static_assert(offsetof(MP_Params, depthmap) == 13760);

// Seven machine words handed by value to a task function.
// Word 1: first index (low 32 bits) and one past the last (high 32 bits).
// Word 5: the kernel's MP_Params. Word 6: the source file's task variable block.
struct TaskFuncParams
{
    uint64_t w[7];
};

typedef void (*MP_TaskFunc)(TaskFuncParams);

// Common signature of every kernel driver.
typedef int (*MP_KernelDriver)(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);

inline uint64_t MP_PackRange(int first, int end)
{
    return uint64_t(uint32_t(first)) | (uint64_t(uint32_t(end)) << 32);
}
inline int MP_RangeFirst(uint64_t word) { return int(uint32_t(word)); }
inline int MP_RangeEnd(uint64_t word) { return int(uint32_t(word >> 32)); }
