// Box blurs of the computation core: the members, their radius rules and how
// their passes run.
//
//   MP_calc_blur_radii    how a kernel size becomes pass radii
//   MP_calc_blur_kinds    element kinds, averaging constants, instruction sets
//   MP_calc_blur_rows     horizontal steps (plain, SSE2, AVX2, AVX-512)
//   MP_calc_blur_cols     vertical steps (plain, SSE2, AVX2, AVX-512)
//   MP_calc_blur_simd     the vector operations of the steps, per width
//   MP_calc_blur_plan     the strip planner of the sweeps
//   MP_calc_blur_strips   the strip sweeps of the 16-bit kinds
//   MP_calc_blur_plane    single-channel planes outside the core lock

#include "core/MP_calc_blur.h"

#include "core/MP_calc_blur_cols.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_blur_kinds.h"
#include "core/MP_calc_blur_plane.h"
#include "core/MP_calc_blur_radii.h"
#include "core/MP_calc_blur_rows.h"
#include "core/MP_calc_blur_strips.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace MP_blur {

namespace {

// --- Two stages through the intermediate image ------------------------------------------------

struct BlurTaskVars
{
    int width;
    int height;
    int radius;
    Scale scale;
    const void* in;
    void* out;
};
BlurTaskVars TaskParamsV;

// Rows of a range; the 16-bit kinds through the strip row, the float kinds
// (and the 16-bit ones when the extended row cannot be had) by the plain loop.
template <class K>
void horTask(TaskFuncParams t)
{
    const BlurTaskVars& v = *MP_TaskVariables<BlurTaskVars>(t);
    const auto* in = static_cast<const typename K::T*>(v.in);
    auto* out = static_cast<typename K::T*>(v.out);
    const int y0 = MP_RangeFirst(t.w[1]), y1 = MP_RangeEnd(t.w[1]);
    if constexpr (std::is_integral_v<typename K::Acc>)
        if (hRowsExtended<K>(in, out, v.width, v.radius, v.scale, y0, y1))
            return;
    const size_t stride = size_t(v.width) * K::C;
    for (int y = y0; y < y1; ++y)
        hRowClamped<K>(in + y * stride, out + y * stride, v.width, v.radius, v.scale);
}

// Columns of a range; the 16-bit kinds that write every channel over running
// column sums, the others by the plain loop.
template <class K>
void vertTask(TaskFuncParams t)
{
    const BlurTaskVars& v = *MP_TaskVariables<BlurTaskVars>(t);
    const auto* in = static_cast<const typename K::T*>(v.in);
    auto* out = static_cast<typename K::T*>(v.out);
    const int c0 = MP_RangeFirst(t.w[1]), c1 = MP_RangeEnd(t.w[1]);
    if constexpr (std::is_integral_v<typename K::Acc> && !K::RB)
        if (vColsRunning<K>(in, out, v.width, v.height, v.radius, c0, c1, v.scale))
            return;
    vColsClamped<K>(in, out, v.width, v.height, v.radius, c0, c1, v.scale);
}

// Runs the two stages of one pass (rows into `tmp`, then columns into `out`).
template <class K>
void runTwoStagePass(int W, int H, int r, const void* in, void* out, void* tmp)
{
    const TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    TaskParamsV = BlurTaskVars{W, H, r, scaleFor(r), in, tmp};
    MP_RunRowPass(horTask<K>, base, H);
    TaskParamsV.in = tmp;
    TaskParamsV.out = out;
    MP_RunColumnPass(vertTask<K>, base, W);
}

// Runs the passes of a multi-threaded member through `tmp` (width x height
// pixels): the 16-bit kinds in strip sweeps where their rings fit, otherwise
// (and the float kinds) every pass in two stages through `tmp`. False, with
// nothing written, when the working memory of the sweeps cannot be had.
template <class K>
bool runPassesMT(const Radii& radii, int W, int H, const void* src, void* dst, void* tmp)
{
    if constexpr (std::is_integral_v<typename K::Acc>) {
        switch (runPassesInStrips<K>(radii, W, H, src, dst, tmp)) {
        case SweepResult::Done:
            return true;
        case SweepResult::NoMemory:
            return false;
        case SweepResult::DoesNotFit:
            break;
        }
    }
    const void* in = src;
    for (int r : radii) {
        runTwoStagePass<K>(W, H, r, in, dst, tmp);
        in = dst;
    }
    return true;
}

// The intermediate image of the multi-threaded members. Fresh pages cost more
// than the blur itself (every first touch is a page fault), so the block is kept
// and reused while it is large enough; only one thread drives these members.
MP_KeptBlock s_intermediate;

void* intermediateImage(size_t bytes) { return s_intermediate.get(bytes); }

template <class K>
int blurMT(Radii radii, int W, int H, void* src, void* dst)
{
    radii = limitToKind<K>(radii);
    MP_CoreLock lock;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    void* tmp = intermediateImage(size_t(W) * size_t(H) * K::C * sizeof(typename K::T));
    if (!tmp)
        return -1;
    return runPassesMT<K>(radii, W, H, src, dst, tmp) ? 0 : -1;
}

// Single-threaded clamped passes of a single-channel kind.
template <class K>
int blurST(Radii radii, int W, int H, void* src, void* dst)
{
    radii = limitToKind<K>(radii);
    using T = typename K::T;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    std::unique_ptr<T, decltype(&free)> image(static_cast<T*>(malloc(size_t(W) * size_t(H) * sizeof(T))), &free);
    if (!image)
        return -1;
    T* tmp = image.get();
    const T* in = static_cast<const T*>(src);
    T* out = static_cast<T*>(dst);
    for (int r : radii) {
        const Scale sc = scaleFor(r);
        for (int y = 0; y < H; ++y)
            hRowClamped<K>(in + size_t(y) * W, tmp + size_t(y) * W, W, r, sc);
        if (!vColsClamped<K>(tmp, out, W, H, r, 0, W, sc))
            return -1;
        in = out;
    }
    return 0;
}

} // namespace

} // namespace MP_blur

using namespace MP_blur;

void MP_ReleaseBlurBuffer()
{
    MP_CoreLock lock;
    s_intermediate.release();
    releaseStripWork();
}

// --- Task functions ------------------------------------------------------------------------

void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t) { horTask<KindF3>(t); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t) { vertTask<KindF3>(t); }
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { horTask<KindU16x3>(t); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { vertTask<KindU16x3>(t); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { horTask<KindU16RB>(t); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { vertTask<KindU16RB>(t); }
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindU16>(t); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindU16>(t); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindS16>(t); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindS16>(t); }

// --- Multi-threaded members ------------------------------------------------------------------

int MP_MT_BlurFloat3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst,
                                     int, int)
{
    return blurMT<KindF3>(equalRadii(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShort3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                             void* dst, int, int)
{
    if (width <= 0 || height <= 0)
        return -99;
    return blurMT<KindU16x3>(equalRadii(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                               void* dst, int, int)
{
    return blurMT<KindU16RB>(equalRadii(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                            void* dst, int, int)
{
    return blurMT<KindU16>(roundedUpShareRadii(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelSize, int passes, int width, int height, void* src,
                                                   void* dst, int, int)
{
    MP_CoreLock lock;
    const Radii radii = limitToKind<KindU16>(equalRadii(kernelSize, passes, width));
    if (width <= 0 || height <= 0 || radii.empty())
        return 0;
    void* tmp = MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * sizeof(uint16_t));
    if (!tmp)
        return -1;
    return runPassesMT<KindU16>(radii, width, height, src, dst, tmp) ? 0 : -1;
}

int MP_MT_BlurSignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                          void* dst, int, int)
{
    return blurMT<KindS16>(equalRadii(kernelSize, passes, width), width, height, src, dst);
}

// --- Single-threaded members ------------------------------------------------------------------

int MP_BlurFloatBufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst, int,
                                 int)
{
    return blurST<KindF1>(equalRadii(kernelSize, passes, width), width, height, src, dst);
}

int MP_BlurSignedShortBuffer(int width, int height, void* src, void* dst, int, int, const MP_Params* params)
{
    return blurSignedPlane(paramBlockRadii(params, width), width, height, src, dst, false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                   const MP_Params* params)
{
    return blurSignedPlane(paramBlockRadii(params, width), width, height, src, dst, true);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                     const MP_Params* params)
{
    const int K = paramBlockInt(params->p[0][0]);
    const int P = paramBlockInt(params->p[1][0]);
    return blurUnsignedPlaneWrapped(plusOneShareRadii(K, P, width), width, height, src, dst);
}

int MP_BlurShortPlane(void* plane, int width, int height, float K, int passes, bool isSigned, bool wrap)
{
    if (wrap && MP_UI_GetPanoramaMode() != 0) {
        MP_Params block{}; // the wrapped blur takes kernel and passes from a block
        block.p[0][0] = K;
        block.p[1][0] = float(passes);
        return isSigned ? MP_BlurSignedShortBufferNoClip(width, height, plane, plane, 2, 2, &block)
                        : MP_BlurUnsignedShortBufferNoClip(width, height, plane, plane, 0, 2, &block);
    }
    const int k = int(MP_min(K, 1.0e9f));
    return isSigned ? MP_MT_BlurSignedShortBufferKernelSize(k, passes, width, height, plane, plane, 2, 2)
                    : MP_MT_BlurUnsignedShortBufferKernelSize(k, passes, width, height, plane, plane, 0, 2);
}
