// The processing run of a preset: work buffers, the chain effect by effect, the
// finishing tools around it, and the pictures made of the result.

#include "engine/postprocessing.h"
#include "engine/postprocessing_kernels.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/openclmanager.h"
#include "engine/postprocessinglistener.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Forwards every argument unchanged to the OpenCL manager's single instance; this is the kernel
// entry the program uses unless another is installed.
int executeKernel(const char* name, unsigned width, unsigned height, float* src, float* dst, unsigned srcBytes,
                  unsigned dstBytes, MP_Params* params, int category, float start, float span, bool upload,
                  bool download)
{
    return OpenCLManager::getInstance()->executeKernel(name, width, height, src, dst, srcBytes, dstBytes, params,
                                                       category, start, span, upload, download);
}

} // namespace

CPostProcessing::KernelEntry CPostProcessing::s_pKernelEntry = executeKernel;
void* (*CPostProcessing::s_pAllocate)(size_t bytes) = MP_AllocLarge;

// --- Shared helpers of the run and the finishing passes ------------------------------

namespace PP {

// The RGB48 buffers are handed to the kernel as float pointers with 6 bytes per pixel on both
// sides; width and height come from size.
int runKernel(const char* name, unsigned short* src, unsigned short* dst, QSize size, MP_Params* block, int category,
              float start, float span, bool upload, bool download)
{
    return CPostProcessing::s_pKernelEntry(name, unsigned(size.width()), unsigned(size.height()),
                                           reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, block,
                                           category, start, span, upload, download);
}

// An empty text goes to the progress-only overload, so the label shown for the category stays.
void report(unsigned category, const QString& text, float progress)
{
    if (text.isEmpty())
        HDRProgressThread::AddMessage(category, progress);
    else
        HDRProgressThread::AddMessage(category, text, 0, progress);
}

void fillBlock(MP_Params& block, unsigned fullWidth, unsigned fullHeight, QSize size)
{
    // Zeroing the whole block first means any group a caller does not set reaches the kernel as
    // zeros.
    std::memset(&block, 0, sizeof(block));
    block.previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(fullWidth), int(fullHeight), size.width(), size.height());
    MP_UI_GetLuminanzConvRGB(&block.lumr, &block.lumg, &block.lumb);
    block.kernel_exponent = MP_UI_GetKernelExponent();
    block.loopstep = MP_UI_GetLoopstep();
}

// Clears only the parameter groups and leaves the scale, luminance, depth-map and other fields as
// they are.
void clearSlots(MP_Params& block) { std::memset(block.p, 0, sizeof(block.p)); }

// Writes interleaved pairs x0, y0, x1, y1 … into the first twelve floats; the rest of the group is
// left untouched.
void setSpline(float* slot, const float y[6])
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = x[k];
        slot[2 * k + 1] = y[k];
    }
}

// Mode goes in the first float and opacity, in percent, in the second.
void setLayer(float* slot, float mode, float opacity)
{
    slot[0] = mode;
    slot[1] = opacity;
}

bool forcesCPU(const char* name) { return MP_UI_checkKernelForcesCPU(name) == 1; }

bool kernelOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

bool logSteps() { return kernelOutput() && MP_UI_GetAnimMode() != 1; }

void printLine(const char* text)
{
    // Flushing keeps the headers in order with the kernel output.
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace PP

using namespace PP;

namespace {

// The kernel of the pre-smoothing step of an operator, and below it the black/white-point kernel
// that runs after operators with calcBW.
const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";

// Groups of an operator copied into the 11 slots; an operator never hands more.
void copyGroups(MP_Params& block, const SOperator& op)
{
    // Each group is copied whole (256 floats); groups beyond eleven are ignored, and slots above
    // the operator's count keep their earlier contents.
    const size_t n = op.groups.size() < size_t(PP_MAX_GROUPS) ? op.groups.size() : size_t(PP_MAX_GROUPS);
    for (size_t j = 0; j < n; ++j)
        std::memcpy(block.p[j], op.groups[j].values, sizeof(block.p[j]));
}

// Group `index` of the operator, or null when it has none there.
const float* groupValues(const SOperator& op, int index)
{
    // Also rejects indices at or above PP_MAX_GROUPS, so a returned group always fits a slot.
    if (index < 0 || size_t(index) >= op.groups.size() || index >= PP_MAX_GROUPS)
        return nullptr;
    return op.groups[size_t(index)].values;
}

void copySlot(MP_Params& block, int slot, const float* values)
{
    // A missing group zeroes the slot, so values from an earlier kernel do not carry over.
    if (values)
        std::memcpy(block.p[slot], values, sizeof(block.p[slot]));
    else
        std::memset(block.p[slot], 0, sizeof(block.p[slot]));
}

// A 1×1 depth map of zeros for when the series has none.
unsigned short s_blackPixel[3] = {0, 0, 0};

} // namespace

// --- Work buffers ---------------------------------------------------------------------

bool CPostProcessing::InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool tile)
{
    if (!source || sourceSize.width() < 1 || sourceSize.height() < 1)
        return false;
    // prepareBuffer holds the core lock only for its own scope, so the listener below runs after
    // the lock is released.
    if (!prepareBuffer(source, sourceSize, targetSize, tile)) {
        // Told once the core is free again: the listener may wait for the user.
        if (s_pListener)
            s_pListener->OutOfMemory();
        return false;
    }
    return true;
}

bool CPostProcessing::prepareBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool tile)
{
    // The lock covers both the reallocation and the fill, so no run sees a half-prepared buffer.
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    int width = targetSize.width();
    int height = targetSize.height();
    // Width and height are adjusted in place against the source size; the buffer gets this
    // adjusted size, not targetSize.
    IExposure::GetScaledSize(width, height, unsigned(sourceSize.width()), unsigned(sourceSize.height()));

    // References to the main or tile statics, so every write below updates the shared state
    // directly.
    unsigned short*& buffer = tile ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize& stored = tile ? _s_PreviewSize : _s_Size;
    bool& stale = tile ? _s_bPreviewBufferStale : _s_bBufferStale;
    // Same-size preparations reuse the existing buffer and only overwrite its pixels.
    if (!buffer || stored != QSize(width, height)) {
        // The new buffer first: when it cannot be had, the previous picture stays.
        auto* fresh = static_cast<unsigned short*>(s_pAllocate(size_t(width) * size_t(height) * 6u));
        if (!fresh) {
            stale = true;
            return false;
        }
        // The old buffer is freed only after the new one exists.
        free(buffer);
        buffer = fresh;
    }
    // The flag clears as soon as a buffer of the right size exists, before it is filled.
    stale = false;
    const float w = float(sourceSize.width());
    const float h = float(sourceSize.height());
    // Equal sizes are copied byte for byte; otherwise the picture is zoomed, and a zoom that
    // returns non-zero leaves a black buffer.
    if (sourceSize == QSize(width, height))
        std::memcpy(buffer, source, size_t(width) * size_t(height) * 6u); // the sampler's plain copy
    else if (MP_MT_zoomPreviewPicture(source, buffer, 0, 0, 0, 0, float(width), float(height), float(width), w, h, 0.0f,
                                 0.0f, w, h) != 0)
        std::memset(buffer, 0, size_t(width) * size_t(height) * 6u);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("CPostProcessing::InitBuffer - PreScale: %f\n", MP_UI_CalcTimeDifference(start));
    // The size is stored only after the pixels are in place.
    stored = QSize(width, height);
    return true;
}

// --- Placement queries ----------------------------------------------------------------

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    // Only the operator's groups go into the block, without fillBlock; the core decides from these
    // values whether the kernel would change the picture at all.
    MP_Params block;
    std::memset(&block, 0, sizeof(block));
    copyGroups(block, op);
    return MP_UI_isKernelExecutionNeeded(op.kernel.toLatin1().constData(), &block) != 0;
}

// Scans forward from the next operator to the first active one that runs a kernel, checking in the
// order processOperator runs them (smoothing, main kernel, black/white point), and reports whether
// that kernel forces the CPU. With nothing left it returns true, so the result is downloaded at
// the end of the chain.
bool CPostProcessing::IsNextKernelCPU(unsigned int index) const
{
    for (size_t i = size_t(index) + 1; i < m_vecOperators.size(); ++i) {
        const SOperator& op = m_vecOperators[i];
        if (!op.active)
            continue;
        if (op.precalcSmooth > 0)
            return forcesCPU(kLocalContrast);
        if (IsMainKernelNeeded(op))
            return forcesCPU(op.kernel.toLatin1().constData());
        if (op.calcBW)
            return forcesCPU(kBWPoint);
    }
    return true;
}

// Scans back from the operator before index for the last kernel an active operator ran
// (black/white point, then main kernel, then smoothing); an index past the end starts from the
// last operator. With none it returns true, so the first kernel uploads.
bool CPostProcessing::IsLastKernelCPU(unsigned int index) const
{
    const size_t end = index < m_vecOperators.size() ? size_t(index) : m_vecOperators.size();
    for (size_t i = end; i-- > 0;) {
        const SOperator& op = m_vecOperators[i];
        if (!op.active)
            continue;
        if (op.calcBW)
            return forcesCPU(kBWPoint);
        if (IsMainKernelNeeded(op))
            return forcesCPU(op.kernel.toLatin1().constData());
        if (op.precalcSmooth > 0)
            return forcesCPU(kLocalContrast);
    }
    return true;
}

// --- The run --------------------------------------------------------------------------

void CPostProcessing::SetProcessData()
{
    // Without a panel the preset keeps the film-type values read from its file.
    if (!s_PanelSettings.bPanelPresent)
        return;
    m_iFilmTyp = s_PanelSettings.iFilmType;
    m_fFilmTypStrength = s_PanelSettings.fFilmTypeIntensity;
    m_fFilmTypSecondValue = s_PanelSettings.fFilmTypeGraining;
}

void CPostProcessing::fillDepthMap(MP_Params& block) const
{
    const CExposureSeries* series = m_pExposureSeries;
    // A real depth map is used only when a series is set and its map has a positive size;
    // otherwise the 1×1 black pixel keeps the kernel's depth input valid.
    if (series && series->m_pDepthMap && series->m_iDepthMapWidth > 0 && series->m_iDepthMapHeight > 0) {
        block.depthmapwidth = series->m_iDepthMapWidth;
        block.depthmapheight = series->m_iDepthMapHeight;
        block.depthmap = series->m_pDepthMap;
        return;
    }
    block.depthmapwidth = 1;
    block.depthmapheight = 1;
    block.depthmap = s_blackPixel;
}

bool CPostProcessing::Process(unsigned int fullWidth, unsigned int fullHeight, bool tile)
{
    // One run at a time in the whole process: the work buffers, the scratch buffer
    // and the core's settings changed here are shared.
    MP_CoreLock lock;
    unsigned short* buffer = tile ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = tile ? _s_PreviewSize : _s_Size;
    // A stale buffer still holds the previous picture, which must not be processed twice.
    if (!buffer || (tile ? _s_bPreviewBufferStale : _s_bBufferStale))
        return false;
    const bool main = !tile;
    // Point-of-interest mode is allowed only during a main run and is switched off again at the
    // end.
    MP_UI_SetPOIAllowMode(main ? 1 : 0);
    if (main) {
        if (logSteps())
            printLine("BEGIN");
        // A main run clears the core's buffer, marks calculation as running and resets any earlier
        // cancel request before the listener is told.
        MP_ClearBuffer();
        MP_UI_SetIsCalculatingMode(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        if (s_pListener)
            s_pListener->MainRunStarted();
    }
    SetProcessData();
    const int panorama = MP_UI_GetPanoramaMode();
    // Panorama mode is switched off for pictures with a side of 499 or less and restored after the
    // run.
    if (size.width() <= 499 || size.height() <= 499)
        MP_UI_SetPanoramaMode(0);
    const double startTime = MP_UI_GetActualTime();

    const size_t pictureBytes = size_t(size.width()) * size_t(size.height()) * 6u;
    unsigned short* original = nullptr;
    // One copy of the untouched picture is made as soon as any active operator blends with the
    // original; if the allocation fails, the pointer stays null.
    for (const SOperator& op : m_vecOperators)
        if (op.active && MP_UI_checkKernelIsOriginalBlend(op.kernel.toLatin1().constData())) {
            original = static_cast<unsigned short*>(MP_AllocLarge(pictureBytes));
            if (original)
                std::memcpy(original, buffer, pictureBytes);
            break;
        }

    // Optimiser pass 1 runs only on main runs of presets without the structure flag.
    if (main && !m_bStructureFlag) {
        ProcessOptimizerPass1(fullWidth, fullHeight, false, buffer, size);
        report(12, QString(), 1.0f);
    }
    // Exactly one film-type pass runs: before the chain when the mode is 0, otherwise after
    // optimiser pass 2.
    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (main && logSteps())
            printLine("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, tile, buffer, size);
    }
    if (main && logSteps())
        printLine("Post-Processing ---------------------------------------------------");

    // Counting active operators sets each one's share of progress, e.g. 4 active operators get a
    // quarter each; the minimum of 1 keeps the divisions defined.
    int count = 0;
    for (const SOperator& op : m_vecOperators)
        count += op.active ? 1 : 0;
    if (count < 1)
        count = 1;
    int done = 0;
    for (size_t i = 0; i < m_vecOperators.size(); ++i)
        if (m_vecOperators[i].active)
            processOperator(unsigned(i), buffer, size, fullWidth, fullHeight, tile, done, count, original);

    if (main)
        report(5, QString(), 1.0f);
    // The selective painter runs before pass 2 when its optimise switch is on, and otherwise at
    // the very end after the grain.
    const bool selective = main && !MP_UI_GetIsBatchMode() && MP_UI_GetPPSelectiveCalcMode() != 0;
    if (selective && s_PanelSettings.bSelectivePainterOptimize)
        ProcessSelectivePainter(buffer, size);
    if (main && !m_bStructureFlag) {
        ProcessOptimizerPass2(fullWidth, fullHeight, false, buffer, size);
        report(13, QString(), 1.0f);
    }
    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (main && logSteps())
            printLine("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, tile, buffer, size);
    }
    if (main)
        runGrainEngines(fullWidth, fullHeight, buffer, size);
    if (selective && !s_PanelSettings.bSelectivePainterOptimize)
        ProcessSelectivePainter(buffer, size);
    if (MP_UI_GetPPStencilCopyMode() != 0) {
        // No stencil painter hands stencils to the run in this program: the step keeps
        // its timing line and leaves the picture as it is.
        const double t = MP_UI_GetActualTime();
        if (MP_UI_GetShowExecuteKernelOutput() == 1)
            std::printf("%11.4f ms Stencil-Paint()\n", MP_UI_CalcTimeDifference(t));
    }
    free(original);
    // The SCA view replaces the finished picture, so it comes after every other step.
    if (s_PanelSettings.bSCADisplay)
        showSCAView(buffer, size);
    if (main)
        m_bChanged = false;
    MP_UI_SetPanoramaMode(panorama);
    if (main && logSteps())
        printLine("END");
    const double elapsed = MP_UI_CalcTimeDifference(startTime);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("%11.4f ms Process()\n", elapsed);
    if (main) {
        MP_UI_SetIsCalculatingMode(0);
        // A cancel request made during the run clears the core's buffer and tells the listener;
        // the request is reset either way.
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            if (s_pListener)
                s_pListener->MainRunCancelled();
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_UI_SetPOIAllowMode(0);
    return true;
}

// Runs one active operator: an optional pre-smoothing with local contrast, the main kernel (or one
// of the multi-pass variants), and an optional black/white point. Each kernel's upload and
// download flags come from whether the neighbouring kernel runs on the CPU, so data crosses to the
// device only where the placement changes. On main runs it advances done and reports progress.
void CPostProcessing::processOperator(unsigned i, unsigned short* buffer, QSize size, unsigned fullWidth,
                                      unsigned fullHeight, bool tile, int& done, int count, unsigned short* original)
{
    const SOperator& op = m_vecOperators[i];
    const bool main = !tile;
    const QByteArray kernelName = op.kernel.toLatin1();
    const char* kernel = kernelName.constData();
    // The geometry index tells where the operator's geometry group sits; the group before it is
    // the layer.
    const int g = MP_UI_getKernelGeometryIndex(kernel);
    const float N = float(count);
    const float c = float(done);

    MP_Params block;
    fillBlock(block, fullWidth, fullHeight, size);
    if (op.readBWPoint)
        MP_UI_GetMinMaxLuminance(buffer, &block.lummin, &block.lummax, float(size.width()), float(size.height()));

    // Tile runs use category -1 and zero spans, so they report no progress.
    const int category = main ? 5 : -1;
    float o = 0.0f;
    const bool smoothing = op.precalcSmooth > 0;
    // The placement query is needed only for smoothing or the black/white point.
    const bool needed = smoothing || op.calcBW ? IsMainKernelNeeded(op) : false;
    if (smoothing) {
        clearSlots(block);
        block.p[0][0] = 0.05f;
        block.p[1][0] = 0.0f;
        // Pre-smoothing uses a fixed small radius and an opacity curve at 1 everywhere except 0.8
        // at x = 0.8.
        static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
        std::memcpy(block.p[2], curve, sizeof(curve));
        setLayer(block.p[3], 0.0f, 100.0f);
        // With g > 0 the smoothing takes the opacity from the layer group g − 1 and the geometry
        // from group g; with g = 0 group 0 is the geometry; with a negative g, slot 4 stays zero.
        if (g > 0) {
            if (const float* layer = groupValues(op, g - 1))
                block.p[3][1] = layer[1];
            copySlot(block, 4, groupValues(op, g));
        } else if (g == 0) {
            copySlot(block, 4, groupValues(op, 0));
        }
        fillDepthMap(block);
        // The smoothing downloads according to the next kernel: the operator's own main kernel if
        // it runs, else the black/white point, else the next operator.
        const bool download = needed ? forcesCPU(kernel) : op.calcBW ? forcesCPU(kBWPoint) : IsNextKernelCPU(i);
        // The smoothing takes the first half of the operator's share: N = 4 and c = 1 give start
        // 0.25 and span 0.125.
        runKernel(kLocalContrast, buffer, buffer, size, &block, category, main ? c / N : 0.0f,
                  main ? 0.5f / N : 0.0f, IsLastKernelCPU(i), download);
        o = 0.5f;
    }

    // The operator's own groups overwrite the slots the smoothing used.
    copyGroups(block, op);
    if (main)
        report(5, op.name, (c + o) / N);
    // If smoothing ran, the main kernel's upload depends on whether local contrast forced the CPU.
    const bool f = smoothing ? forcesCPU(kLocalContrast) : IsLastKernelCPU(i);
    const bool d = op.calcBW ? forcesCPU(kBWPoint) : IsNextKernelCPU(i);
    fillDepthMap(block);

    // After smoothing, the main kernel takes the rest: N = 4, c = 1 and o = 0.5 give start 0.375
    // and span 0.125.
    const float start = main ? (c + o) / N : 0.0f;
    const float span = main ? (1.0f - o) / N : 0.0f;
    if (MP_UI_checkKernelIsTonemapping(kernel)) {
        runToneMapping(op, block, buffer, size, category, start, span, f, d);
    } else if (MP_UI_checkKernelIsOriginalBlend(kernel)) {
        // The source is the copy made before any step; it is null if that allocation failed.
        runKernel(kernel, original, buffer, size, &block, category, start, span, f, d);
    } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumHD") == 0) {
        // The HD denoise runs twice on main runs. The first pass uses the full values with the
        // layer forced to 100 %, takes 75 % of the span and is not downloaded. The second uses a
        // third of the strength and half of group 1 with the operator's own layer, e.g. strength
        // 0.9 becomes 0.3.
        const MP_Params kept = block;
        setLayer(block.p[3], 0.0f, 100.0f);
        runKernel(kernel, buffer, buffer, size, &block, category, start, 0.75f * span, f, false);
        block = kept;
        block.p[0][0] *= 0.33333f;
        block.p[1][0] *= 0.5f;
        runKernel(kernel, buffer, buffer, size, &block, category, start + 0.75f * span, 0.25f * span, false, d);
    } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumUHD") == 0) {
        // m is true when the UHD and HD kernels differ in CPU forcing, so the data crosses between
        // the two passes only then.
        const bool m = forcesCPU(kernel) != forcesCPU("MP_calcPixelDeNoiseLumHD");
        const MP_Params kept = block;
        setLayer(block.p[3], 0.0f, 100.0f);
        runKernel(kernel, buffer, buffer, size, &block, category, start, 0.75f * span, f, m);
        block = kept;
        block.p[0][0] *= 0.33333f;
        // The HD follow-up pass moves group 1 towards 1: 0.6 becomes 0.7.
        block.p[1][0] = 0.75f * block.p[1][0] + 0.25f;
        runKernel("MP_calcPixelDeNoiseLumHD", buffer, buffer, size, &block, category, start + 0.75f * span,
                  0.25f * span, m, d);
    } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumIterHD") == 0) {
        const MP_Params kept = block;
        // Group 2 sets up to 1..200 iterations: 0.5 gives 100.
        const int n = int(199.0f * kept.p[2][0] + 1.0f);
        const float s = kept.p[0][0];
        const float q = kept.p[1][0];
        int passes = 1;
        // The pass count is the last k whose decayed strength still exceeds 0.001, at least 1.
        // Example: s = 0.01 needs 0.9659^(k−1) > 0.1, so k ≤ 67 and passes = min(n, 67).
        for (int k = 1; k <= n && k <= 200; ++k)
            if (s * std::pow(0.9659f, float(k - 1)) > 0.001f)
                passes = k;
        // Each pass decays the strength by 0.9659 and halves group 1; every pass but the last
        // forces the layer to 100 %. The span is split into passes + 1 parts, only the first pass
        // uploads and only the last downloads.
        for (int j = 1; j <= passes; ++j) {
            block = kept;
            block.p[0][0] = s * std::pow(0.9659f, float(j - 1));
            block.p[1][0] = q * std::pow(0.5f, float(j - 1));
            if (j < passes)
                setLayer(block.p[4], 0.0f, 100.0f);
            const float passStart = start + float(j) * span / float(passes + 1);
            runKernel(kernel, buffer, buffer, size, &block, category, passStart, span / float(passes + 1),
                      j == 1 ? f : false, j == passes ? d : false);
            report(5, QString(), passStart);
        }
    } else {
        runKernel(kernel, buffer, buffer, size, &block, category, start, span, f, d);
    }

    if (op.calcBW) {
        // The upload follows whatever ran last in this operator; the luminance range is measured
        // afresh because the main kernel changed the picture.
        const bool upload = IsMainKernelNeeded(op) ? forcesCPU(kernel) : smoothing ? forcesCPU(kLocalContrast)
                                                                                   : IsLastKernelCPU(i);
        const bool download = IsNextKernelCPU(i);
        clearSlots(block);
        MP_UI_GetMinMaxLuminance(buffer, &block.lummin, &block.lummax, float(size.width()), float(size.height()));
        runKernel(kBWPoint, buffer, buffer, size, &block, -1, 0.0f, 0.0f, upload, download);
    }
    ++done;
    if (main)
        report(5, QString(), float(done) / N);
}

// Tone mapping splits its span into S = 2I + 21 steps: the main pass takes 20 − M steps, each
// extra pass one step, each sharpen/denoise pair two, and the final sharpen one. Example: I = 2
// and M = 1 give S = 25, with the main pass on steps 0..18, the extra pass on 19, the pairs on
// 20..23 and the final sharpen on 24.
void CPostProcessing::runToneMapping(const SOperator& op, MP_Params& block, unsigned short* buffer, QSize size,
                                     int category, float start, float span, bool f, bool d)
{
    const QByteArray kernelName = op.kernel.toLatin1();
    const char* kernel = kernelName.constData();
    const int M = MP_UI_GetTonemappingMultipleMode();
    // A negative iteration count is treated as 0.
    const int I = MP_UI_GetTM3dIterations() > 0 ? MP_UI_GetTM3dIterations() : 0;
    const float S = float(2 * I + 21);
    const float step = span / S;
    // The larger of the first values of groups 3 and 4 becomes the sub-sharpen strength.
    const float D = MP_max(block.p[3][0], block.p[4][0]);
    const float* mask = groupValues(op, 7);

    // With extra passes, group 1 of the main pass is lowered: v = 0.5 gives 0.25 + 0.5·0.153,
    // about 0.326.
    if (M > 0) {
        const float v = block.p[1][0];
        block.p[1][0] = v * (1.0f - v) + v * std::pow(v, 2.71f);
    }
    // The main pass downloads only when nothing follows it.
    runKernel(kernel, buffer, buffer, size, &block, category, start, float(20 - M) * step, f,
              (I > 0 || M > 0) ? false : d);

    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    // Per-pixel adaptive luminance is switched off for the follow-up passes and restored
    // afterwards; whether it was on decides their transfers, so each pass uploads and downloads
    // while it was.
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    const bool a = adaptive != 0;
    for (int l = 0; l < MP_UI_GetTonemappingMultipleMode(); ++l) {
        block.p[0][0] = 0.0f;
        block.p[3][0] = 0.0f;
        block.p[4][0] = 0.0f;
        // Each extra pass pulls group 1 halfway towards 0.5: 0.326 becomes about 0.413.
        block.p[1][0] = 0.5f * block.p[1][0] + 0.25f;
        copySlot(block, 7, mask);
        const bool last = l + 1 >= MP_UI_GetTonemappingMultipleMode();
        runKernel(kernel, buffer, buffer, size, &block, category, start + float(20 - M + l) * step, step, a,
                  a || (d && last && I == 0));
    }
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);

    if (I > 0) {
        // F = I·((I − 2)/−18 + 1.7): I = 2 gives 3.4, so the sharpen amounts are 0.294 and 0.588.
        const float F = float(I) * (float(I - 2) / -18.0f + 1.7f);
        for (int j = 1; j <= I; ++j) {
            block.p[0][0] = D;
            block.p[1][0] = float(j) / F;
            copySlot(block, 2, mask);
            runKernel("MP_calcPixelSubSharpen", buffer, buffer, size, &block, category,
                      start + float(20 + 2 * (j - 1)) * step, step, a, a);
            copySlot(block, 2, mask);
            runKernel("MP_calcPixelSubDeNoiseAverage", buffer, buffer, size, &block, category,
                      start + float(21 + 2 * (j - 1)) * step, step, a, a);
        }
        // The final sharpen reuses group 1 of the last iteration, I/F.
        copySlot(block, 2, mask);
        runKernel("MP_calcPixelSubSharpen", buffer, buffer, size, &block, category, start + (S - 1.0f) * step, step,
                  a, d || a);
    }
}

// --- Finishing tools of the panel at the end of a main run ------------------------------

void CPostProcessing::runGrainEngines(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size)
{
    const SPostProcessingPanelSettings& p = s_PanelSettings;
    MP_Params block;
    if (p.bGrainAnalogOn) {
        fillBlock(block, fullWidth, fullHeight, size);
        // Forms outside 1..6 are clamped; form 1 gives about 0, form 2 gives 3/17 (about 0.176),
        // and form 6 about 15/17.
        const int form = p.iGrainAnalogForm < 1 ? 1 : p.iGrainAnalogForm > 6 ? 6 : p.iGrainAnalogForm;
        block.p[0][0] = form == 6 ? 0.882354f : float(3 * (form - 1)) / 17.0f + 0.000001f;
        block.p[1][0] = p.fGrainAnalogISO;
        block.p[2][0] = p.fGrainAnalogSize;
        block.p[3][0] = p.fGrainAnalogRandom;
        // Range curves: 1 is flat, 2 rises towards the bright end, 3 falls, and 4 dips in the
        // middle.
        static const float ranges[4][6] = {{1, 1, 1, 1, 1, 1},
                                           {0, 0.05f, 0.15f, 0.4f, 0.85f, 1},
                                           {1, 0.85f, 0.4f, 0.15f, 0.05f, 0},
                                           {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}};
        const int range = p.iGrainAnalogRange < 1 ? 1 : p.iGrainAnalogRange > 4 ? 4 : p.iGrainAnalogRange;
        setSpline(block.p[4], ranges[range - 1]);
        block.p[5][2] = block.p[5][3] = block.p[5][4] = 1.0f;
        setLayer(block.p[6], 0.0f, 100.0f);
        runKernel("MP_calcPixelAnalogGrain", buffer, buffer, size, &block, 5, 0.25f, 0.25f, true, true);
    }
    if (p.bGrainFraktalOn) {
        fillBlock(block, fullWidth, fullHeight, size);
        block.p[0][0] = p.fGrainFraktalISO;
        block.p[1][0] = p.fGrainFraktalRandom;
        block.p[2][0] = p.fGrainFraktalIterations;
        static const float flat[6] = {1, 1, 1, 1, 1, 1};
        setSpline(block.p[3], flat);
        setLayer(block.p[4], 0.0f, 100.0f);
        runKernel("MP_calcPixelFractalGrain", buffer, buffer, size, &block, 5, 0.25f, 0.25f, true, true);
    }
}

// Replaces the picture with the SCA display. With adaptive luminance on, it writes back a colour
// map with every value doubled; otherwise every pixel gets the luminance weights scaled to 16
// bits. If the scratch buffer cannot be had, the picture stays.
void CPostProcessing::showSCAView(unsigned short* buffer, QSize size)
{
    const size_t pixels = size_t(size.width()) * size_t(size.height());
    unsigned short* map = static_cast<unsigned short*>(malloc(pixels * 6u));
    if (!map)
        return;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        MP_calcTMcalcColmap(buffer, map, size.width(), size.height(), 6, 6, 1.0f);
        for (size_t k = 0; k < pixels * 3u; ++k)
            buffer[k] = static_cast<unsigned short>(2u * unsigned(map[k]));
    } else {
        const unsigned short rv = static_cast<unsigned short>(int(r * 65555.0f));
        const unsigned short gv = static_cast<unsigned short>(int(g * 65555.0f));
        const unsigned short bv = static_cast<unsigned short>(int(b * 65555.0f));
        for (size_t k = 0; k < pixels; ++k) {
            buffer[3 * k] = rv;
            buffer[3 * k + 1] = gv;
            buffer[3 * k + 2] = bv;
        }
    }
    free(map);
}

void CPostProcessing::ProcessSelectivePainter(unsigned short*, QSize)
{
    // No selective painter hands its layers to the run in this program: the step keeps
    // its timing line and leaves the picture as it is.
    const double t = MP_UI_GetActualTime();
    if (kernelOutput())
        std::printf("%11.4f ms Selective-Paint()\n", MP_UI_CalcTimeDifference(t));
}

// --- Pictures -------------------------------------------------------------------------

QPixmap CPostProcessing::CreatePixmap(bool borderColour, bool tile)
{
    // The core lock keeps a run from changing the buffer while it is converted.
    MP_CoreLock lock;
    unsigned short* buffer = tile ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = tile ? _s_PreviewSize : _s_Size;
    if (!buffer || size.width() < 1 || size.height() < 1)
        return QPixmap();
    const unsigned w = unsigned(size.width());
    const unsigned h = unsigned(size.height());
    QPixmap pixmap;
    // When IExposure has a listener, its pixmap routine does the conversion.
    if (IExposure::Listener()) {
        pixmap = IExposure::CreatePixmap(buffer, w, h, w, h);
    } else {
        // Without the preview painter the display conversion at 100 %: opaque, the
        // high byte of every channel.
        if (!IExposure::EnsureRGBA(uint64_t(w) * h))
            return QPixmap();
        MP_UI_ConvertRGB48toARGB8888(int(w), int(h), buffer, reinterpret_cast<uint32_t*>(IExposure::sm_pbRGBA));
        pixmap = IExposure::MakePixmap(w, h);
    }
    // Sampling the border colour needs a pixmap; without the border switch, the background is set
    // to a fixed grey of 46, 46, 46, and with the switch but a null pixmap it stays as it was.
    if (borderColour && !pixmap.isNull()) {
        MP_UI_GetBorderColorFromBuffer(pixmap.width(), pixmap.height(),
                                       reinterpret_cast<const uint32_t*>(IExposure::sm_pbRGBA),
                                       &IExposure::sm_pbBackgroundColor[0], &IExposure::sm_pbBackgroundColor[1],
                                       &IExposure::sm_pbBackgroundColor[2]);
    } else if (!borderColour) {
        IExposure::sm_pbBackgroundColor[0] = 46;
        IExposure::sm_pbBackgroundColor[1] = 46;
        IExposure::sm_pbBackgroundColor[2] = 46;
    }
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int width, int height, bool f1, bool f2, bool f3, bool f4, bool f5)
{
    MP_CoreLock lock;
    // The histogram always reads the main buffer, never the tile buffer.
    if (!_s_pusBuffer)
        return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, unsigned(_s_Size.width()), unsigned(_s_Size.height()),
                                      unsigned(width), unsigned(height), f1, f2, f3, f4, f5);
}
