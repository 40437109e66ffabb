// The finishing passes of a preset: optimiser pass 1 (noise), the film-type pass
// and optimiser pass 2 (tone, clarity, colour dynamics, sharpness).

#include "engine/postprocessing.h"
#include "engine/postprocessing_kernels.h"
#include "engine/postprocessinglistener.h"

#include "core/MP_calc.h"

#include <cmath>
#include <cstring>

using namespace PP;

namespace {

using Settings = SPostProcessingPanelSettings;

// Keeps a value to 0..1; the estimates, the user's offsets and the derived strengths all pass
// through it.
float clamp01(float x) { return MP_clamp(x, 0.0f, 1.0f); }

// A six-point curve with every y equal to v, so the weight is the same over the whole 0..1 range.
void flat(float* slot, float v)
{
    const float y[6] = {v, v, v, v, v, v};
    setSpline(slot, y);
}

// A curve that is zero at both ends and v in the middle; for v = 1 the points are 0, 0.8, 1, 1,
// 0.8, 0.
void roof(float* slot, float v)
{
    const float y[6] = {0.0f, 0.8f * v, v, v, 0.8f * v, 0.0f};
    setSpline(slot, y);
}

// Like roof but softer: zero ends and a peak of 0.95·v, e.g. 0, 0.69, 0.95, 0.95, 0.69, 0 for v =
// 1.
void bell(float* slot, float v)
{
    const float y[6] = {0.0f, 0.69f * v, 0.95f * v, 0.95f * v, 0.69f * v, 0.0f};
    setSpline(slot, y);
}

// Falls from v at x = 0 to zero at x = 1; the soft-detail step uses it so its weight shrinks
// towards the bright end of the curve's range.
void falling(float* slot, float v)
{
    const float y[6] = {v, 0.9f * v, 0.65f * v, 0.35f * v, 0.1f * v, 0.0f};
    setSpline(slot, y);
}

// Zeroes the whole 256-float group, not only the twelve floats a spline uses.
void noGeometry(float* slot) { std::memset(slot, 0, sizeof(float) * 256); }

// Shows a new estimate on the entry's slider (never in batch mode) and returns the
// value the step works with: the estimate plus the user's offset, kept to 0..1.
float writeBack(int entry, float estimate)
{
    Settings::SOptimizerEntry& e = CPostProcessing::s_PanelSettings.optimizer[entry];
    // In batch mode the estimate is neither stored nor shown, but the returned value still adds
    // the offset stored from earlier.
    if (!MP_UI_GetIsBatchMode()) {
        e.fEstimate = estimate;
        if (IPostProcessingListener* listener = CPostProcessing::Listener())
            listener->ShowEstimate(entry, estimate);
    }
    // Example: estimate 0.7 with an offset of 0.4 gives 1.1, which is kept to 1; an offset of -0.8
    // gives 0.
    return clamp01(estimate + e.fTrend);
}

// The panel's on switch of one optimiser entry, indexed by EOptimizer.
bool entryRuns(int entry) { return CPostProcessing::s_PanelSettings.optimizer[entry].bOn; }

// Header lines appear only while logSteps holds, so batch and animation runs stay quiet.
void optimizerHeader(const char* line)
{
    if (logSteps())
        printLine(line);
}

} // namespace

// Pass 1 handles only the noise entry: it is skipped in animation mode 1, while preview generation
// is shown, or when the entry is off. The strength comes from the picture's own noise and tone
// estimates and the preview scale, is shown on the slider, and then drives a luminance denoise
// followed by a colour-clouds pass, both weighted by the optimiser opacity. The unnamed bool is
// not read.
void CPostProcessing::ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool,
                                            unsigned short* buffer, QSize size)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() || !entryRuns(Settings::eDeNoise))
        return;
    optimizerHeader("Optimizer DeNoise -------------------------------------------------");
    const int w = size.width();
    const int h = size.height();
    const float O = s_PanelSettings.fOptimizerOpacity;
    MP_Params block;
    fillBlock(block, fullWidth, fullHeight, size);
    // Both estimates are taken from the buffer before either kernel changes it.
    const float n = MP_UI_CalcOptimizeDeNoiseValue(w, h, buffer, 2);
    const float g = MP_UI_CalcOptimizeGammaValue(w, h, buffer);
    const float s = block.previewscalingfactor;
    // a = sqrt(s·n) kept to 0..1: s = 0.25 and n = 0.64 give 0.5·0.8 = 0.4.
    const float a = clamp01(std::pow(s, 0.5f) * std::pow(n, 0.5f));
    // The tone estimate damps a: g = 0.0625 gives 0.5·0.4 = 0.2.
    const float b = clamp01(std::pow(g, 0.25f) * a);
    // The same as b to the power 1.05 for b in 0..1: 0.2 becomes about 0.185.
    const float e = std::pow(std::pow(b, 2.1f), 0.5f);
    const float d = writeBack(Settings::eDeNoise, e);
    // Squaring makes the effect milder than the slider shows: a slider value of 0.5 gives a
    // denoise strength of 0.25.
    const float A = d * d;

    // Group 0 is the strength, group 1 a fixed 0.112, group 2 the opacity curve, group 3 layer
    // mode 0 at 100 % and group 4 no geometry; category 12 with the full progress span.
    block.p[0][0] = A;
    block.p[1][0] = 0.112f;
    flat(block.p[2], O);
    setLayer(block.p[3], 0.0f, 100.0f);
    noGeometry(block.p[4]);
    runKernel("MP_calcPixelDeNoiseLumHD", buffer, buffer, size, &block, 12, 0.0f, 1.0f, true, true);

    block.p[0][0] = 0.05f;
    // The colour pass uses the fourth root, so it stays stronger than the luminance pass: A =
    // 0.0625 gives 0.5.
    block.p[1][0] = std::pow(A, 0.25f);
    flat(block.p[2], O);
    setLayer(block.p[3], 0.0f, 100.0f);
    noGeometry(block.p[4]);
    runKernel("MP_calcPixelColorClouds", buffer, buffer, size, &block, 12, 0.0f, 1.0f, true, true);
}

void CPostProcessing::ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool,
                                            unsigned short* buffer, QSize size)
{
    // Progress weights per entry; noise has zero weight because pass 1 handles it.
    static const float weights[Settings::eOptimizerCount] = {0.0f, 0.1f, 0.2f, 0.1f, 0.6f};
    float W = 0.0f;
    // W sums the weights of the entries that are on. Example: only contrast and sharpness on gives
    // W = 0.8, so their progress spans are 0.25 and 0.75.
    for (int k = Settings::eGamma; k <= Settings::eSharpen; ++k)
        if (entryRuns(k))
            W += weights[k];
    // With every entry off, nothing runs and no estimate is written back.
    if (W <= 0.0f)
        return;
    const int w = size.width();
    const int h = size.height();
    const float fw = float(w);
    const float fh = float(h);
    const int type = s_PanelSettings.iOptimizerType;
    const float O = s_PanelSettings.fOptimizerOpacity;
    MP_Params block;
    fillBlock(block, fullWidth, fullHeight, size);
    const float s = block.previewscalingfactor;
    // Each step that runs adds its span, so the progress of category 13 runs from 0 to 1 over the
    // enabled steps alone.
    float start = 0.0f;

    if (entryRuns(Settings::eGamma)) {
        optimizerHeader("Optimizer Gamma ---------------------------------------------------");
        const float span = weights[Settings::eGamma] / W;
        // The automatic black/white point needs the current luminance range in the block, and it
        // runs before the tone estimate so that the estimate sees the corrected picture; it
        // reports no progress.
        MP_UI_GetMinMaxLuminance(buffer, &block.lummin, &block.lummax, fw, fh);
        setLayer(block.p[0], 0.0f, 100.0f * O);
        noGeometry(block.p[1]);
        runKernel("MP_calcPixelautomaticbwpoint", buffer, buffer, size, &block, -1, 0.0f, 0.0f, true, true);
        const float e = clamp01(1.0f - MP_UI_CalcOptimizeGammaValue(w, h, buffer));
        const float t = writeBack(Settings::eGamma, e);
        // For t in 0..1, k lies between about 0.28 and 0.71; t = 0.5 gives 0.5^1.07, about 0.476.
        float k = std::pow(0.4f * t + 0.3f, 1.07f);
        // The optimiser type reshapes k: because k is below 1, an exponent above 1 lowers it and
        // one below 1 raises it; types 0, 3 and 4 leave it as it is.
        switch (type) {
        case 1: k = std::pow(k, 1.2f); break;
        case 2: k = std::pow(k, 0.75f); break;
        case 5: k = std::pow(k, 0.9f); break;
        case 6: k = std::pow(k, 0.4f); break;
        case 7: k = k * k; break;
        default: break;
        }
        // At or above 0.5 the tone is lifted through the basic tools, with k as group 2 and a
        // roof-shaped opacity curve. Below 0.5 dynamic luminance runs with 0.5 + 2·(k − 0.5); k =
        // 0.476 gives 0.452.
        if (k >= 0.5f) {
            block.p[0][0] = 0.5f;
            block.p[1][0] = 0.5f;
            block.p[2][0] = k;
            roof(block.p[3], O);
            setLayer(block.p[4], 0.0f, 100.0f);
            noGeometry(block.p[5]);
            runKernel("MP_calcPixelBasicTools", buffer, buffer, size, &block, 13, start, span, true, true);
        } else {
            block.p[0][0] = 0.5f + 2.0f * (k - 0.5f);
            block.p[1][0] = 0.0f;
            setLayer(block.p[2], 0.0f, 100.0f * O);
            noGeometry(block.p[3]);
            runKernel("MP_calcPixelDynamicLuminance", buffer, buffer, size, &block, 13, start, span, true, true);
        }
        // Four types add a light/shadow step. Example for type 2 with t = 0.5: high 0.3 and shadow
        // 0.45; type 6 moves only the highlights and type 7 only the shadows.
        if (type == 2 || type == 4 || type == 6 || type == 7) {
            float high = 0.5f, shadow = 0.5f;
            if (type == 2) {
                high = 0.5f - 0.4f * t;
                shadow = 0.5f - 0.1f * t;
            } else if (type == 4) {
                high = 0.5f + 0.1f * t;
                shadow = 0.5f - 0.1f * t;
            } else if (type == 6) {
                high = 0.5f + 0.25f * t;
            } else {
                shadow = 0.5f - 0.4f * t;
            }
            block.p[0][0] = 1.0f;
            block.p[1][0] = 0.0f;
            block.p[2][0] = high;
            block.p[3][0] = shadow;
            setLayer(block.p[4], 0.0f, 100.0f * O);
            noGeometry(block.p[5]);
            runKernel("MP_calcPixelLightShadow", buffer, buffer, size, &block, 13, start, span, true, true);
        }
        start += span;
    }

    if (entryRuns(Settings::eContrast)) {
        optimizerHeader("Optimizer Contrast ------------------------------------------------");
        const float span = weights[Settings::eContrast] / W;
        // The raw contrast value is scaled by 10 before clamping: 0.05 becomes 0.5.
        const float c = clamp01(10.0f * MP_UI_CalcOptimizeContrastValue(w, h, buffer));
        // A higher measured contrast gives a weaker correction: c = 0.25 gives 0.5^0.85, about
        // 0.555.
        float q = std::pow(1.0f - std::pow(c, 0.5f), 0.85f);
        const int mode = MP_UI_GetTonemappingMultipleMode();
        // Tone-mapping multiple mode 2 raises q (square root), mode 1 keeps it, and any other mode
        // lowers it (power 1.5).
        q = mode == 2 ? std::pow(q, 0.5f) : mode == 1 ? q : std::pow(q, 1.5f);
        const float t = writeBack(Settings::eContrast, clamp01(q));
        // P is w·h divided by s squared, in millions, and m = P/18 is capped at 1. Example:
        // 1000×750 with s = 0.5 gives P = 3 and m ≈ 0.167, so larger pictures get wider radii.
        const float P = fw * fh / (s * s) / 1000000.0f;
        const float m = MP_min(P / 18.0f, 1.0f);
        // One row per optimiser type: the radius and strength of the local-contrast step and the
        // amount of the soft-detail step. A negative radius or amount skips that step, so type 1
        // runs soft detail alone, types 2 and 4 run both, and the rest run local contrast only.
        struct Row
        {
            float radius, strength, details; // negative: not run
        };
        const float t14 = std::pow(t, 1.4f);
        const float t13 = std::pow(t, 0.333f);
        const float t15 = 0.4f * std::pow(t, 1.5f);
        const Row rows[8] = {{0.2f + 0.8f * m, t14, -1.0f},
                             {-1.0f, -1.0f, t13},
                             {0.15f + 0.6f * m, t, 0.5f + 0.25f * t13},
                             {0.1f + 0.1f * m, 0.25f * t, -1.0f},
                             {0.2f + 0.8f * m, t14, t13},
                             {0.2f + 0.6f * m, t15, -1.0f},
                             {0.1f + 0.2f * m, t15, -1.0f},
                             {0.2f + 0.8f * m, t15, -1.0f}};
        // An optimiser type outside 0..7 falls back to row 0.
        const Row& r = rows[type >= 0 && type < 8 ? type : 0];
        if (r.radius >= 0.0f) {
            block.p[0][0] = r.radius;
            block.p[1][0] = r.strength;
            bell(block.p[2], O);
            setLayer(block.p[3], 0.0f, 100.0f);
            noGeometry(block.p[4]);
            runKernel("MP_calcPixelLocalContrast", buffer, buffer, size, &block, 13, start, span, true, true);
        }
        if (r.details >= 0.0f) {
            block.p[0][0] = 0.5f;
            block.p[1][0] = r.details;
            falling(block.p[2], O);
            setLayer(block.p[3], 0.0f, 100.0f);
            noGeometry(block.p[4]);
            runKernel("MP_calcPixelSoftDetail", buffer, buffer, size, &block, 13, start, span, true, true);
        }
        start += span;
    }

    if (entryRuns(Settings::eColor)) {
        optimizerHeader("Optimizer Color ---------------------------------------------------");
        const float span = weights[Settings::eColor] / W;
        // The colour value is clamped to 0.01..0.99 before the power: 0.5 gives 1 − 0.683 = 0.317,
        // so a more colourful picture gets a smaller estimate.
        const float e = 1.0f - std::pow(MP_clamp(MP_UI_CalcOptimizeColorValue(w, h, buffer), 0.01f, 0.99f), 0.55f);
        // The written-back value is mapped to 0.2..0.8, so even an estimate of 0 still gives some
        // vibrance.
        float k = 0.2f + 0.6f * writeBack(Settings::eColor, e);
        switch (type) {
        case 1: k = std::pow(k, 0.9f); break;
        case 2: k = std::pow(k, 1.1f); break;
        case 3: k = std::pow(k, 1.2f); break;
        case 4: k = std::pow(k, 0.75f); break;
        case 5: k = k * k; break;
        // Type 6 cuts vibrance hard: k = 0.5 becomes 0.5·0.177, about 0.088.
        case 6: k = 0.5f * std::pow(k, 2.5f); break;
        case 7: k = std::pow(k, 1.5f); break;
        default: break;
        }
        block.p[0][0] = k;
        flat(block.p[1], O);
        setLayer(block.p[2], 0.0f, 100.0f);
        noGeometry(block.p[3]);
        runKernel("MP_calcPixelColorVibrance", buffer, buffer, size, &block, 13, start, span, true, true);
        start += span;
    }

    // Sharpening is also left out in animation mode 1.
    if (entryRuns(Settings::eSharpen) && MP_UI_GetAnimMode() != 1) {
        optimizerHeader("Optimizer Sharpen -------------------------------------------------");
        const float span = weights[Settings::eSharpen] / W;
        // The raw value is divided by −0.04 and 1 is added: 0 or above gives 1 before the clamp,
        // −0.02 gives 0.5 (0.637 after the power), and −0.04 or below gives 0.
        const float e = std::pow(clamp01(MP_UI_CalcOptimizeSharpenValue(w, h, 3, buffer) / -0.04f + 1.0f), 0.65f);
        // Groups 0 to 6 are the strength and fixed settings, group 7 the opacity curve, group 8
        // the layer and group 9 no geometry.
        block.p[0][0] = writeBack(Settings::eSharpen, e);
        block.p[1][0] = 0.112f;
        block.p[2][0] = 0.75f;
        block.p[3][0] = 0.1f;
        block.p[4][0] = 0.5f;
        block.p[5][0] = 0.0f;
        block.p[6][0] = 0.0f;
        flat(block.p[7], O);
        setLayer(block.p[8], 0.0f, 100.0f);
        noGeometry(block.p[9]);
        runKernel("MP_calcPixelMaskHDLumSharpen", buffer, buffer, size, &block, 13, start, span, true, true);
    }
}

void CPostProcessing::ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                                      QSize size)
{
    // The index is the film type copied by SetProcessData; 0 and negative values apply nothing.
    const int F = m_iFilmTyp;
    // The film type indexes the panel's table: an index outside it applies nothing.
    if (F < 1 || size_t(F) >= s_PanelSettings.filmTypeTable.size())
        return;
    const std::array<float, 25>& rec = s_PanelSettings.filmTypeTable[size_t(F)];
    // Positions inside a 25-value record: eight palette values start at PAL_RED (8..15), and the
    // entries from INFRARED onwards continue from 16 to 24.
    enum { GRADATION, BRIGHTNESS, CONTRAST, DENOISESHARP, SATURATION, TEMPERATURE, GRAINSTRENGTH, GRAINSIZE, PAL_RED,
           INFRARED = 16, COLORIZE_I, COLORIZE_R, COLORIZE_G, COLORIZE_B, AURA, VIGNETTE, BLACKPOINT, WHITEPOINT };
    const float I = m_fFilmTypStrength;
    const float G = m_fFilmTypSecondValue;
    const float h = 0.5f * (1.0f - I);
    float P[8];
    bool palette = false;
    for (int k = 0; k < 8; ++k) {
        // d equals I·(rec − 0.5), and the power 0.75 exaggerates small departures: d = 0.1 gives
        // 0.5 + 0.178 = 0.678. The palette runs as soon as any of the eight values departs by
        // 0.001.
        const float d = I * rec[size_t(PAL_RED + k)] + h - 0.5f;
        P[k] = 0.5f + MP_sign(d) * std::pow(MP_fabs(d), 0.75f);
        if (MP_fabs(P[k] - 0.5f) >= 0.001f)
            palette = true;
    }

    MP_Params block;
    fillBlock(block, fullWidth, fullHeight, size);
    // Zeroes the slots, lets `fill` set the groups, puts the layer group after them and runs.
    auto run = [&](const char* kernel, int layerSlot, auto fill) {
        // Only the parameter slots are cleared, so the preview scale, luminance weights, exponent
        // and loop step from fillBlock stay for every kernel of this pass; category -1 means no
        // progress is reported.
        clearSlots(block);
        fill();
        setLayer(block.p[layerSlot], 0.0f, 100.0f);
        runKernel(kernel, buffer, buffer, size, &block, -1, 0.0f, 0.0f, true, true);
    };

    const float X = I * rec[INFRARED];
    // Infrared runs above 0.005. Its six groups form a hump around n = 0.5·(1 − X): X = 0.5 gives
    // 0.25, 0.45, 0.75, 0.3, 0.25, 0.25.
    if (X > 0.005f)
        run("MP_calcPixelHueExpose", 6, [&] {
            const float n = 0.5f * (1.0f - X);
            const float v[6] = {n, n + 0.4f * X, n + X, n + 0.1f * X, n, n};
            for (int k = 0; k < 6; ++k)
                block.p[k][0] = v[k];
        });
    if (palette)
        run("MP_calcPixelColorPalette", 8, [&] {
            for (int k = 0; k < 8; ++k)
                block.p[k][0] = P[k];
        });
    const float C = I * rec[COLORIZE_I];
    if (MP_fabs(C) >= 0.001f)
        run("MP_calcPixelColorMix", 2, [&] {
            block.p[0][0] = C;
            block.p[1][2] = rec[COLORIZE_R];
            block.p[1][3] = rec[COLORIZE_G];
            block.p[1][4] = rec[COLORIZE_B];
        });
    const float V = I * rec[VIGNETTE];
    if (MP_fabs(V) >= 0.001f)
        run("MP_calcPixelVignette", 5, [&] {
            // V = 0 gives 0.5 and V = 1 gives 1, so a negative V lowers the value below 0.5.
            block.p[0][0] = 0.5f + 0.5f * V;
            block.p[1][0] = 0.1f;
            block.p[2][0] = 1.0f;
            block.p[3][0] = 0.5f;
            block.p[3][1] = 0.5f;
            block.p[4][2] = block.p[4][3] = block.p[4][4] = 1.0f;
        });
    const float R = I * rec[GRADATION];
    if (MP_fabs(R) >= 0.001f)
        run("MP_calcPixelGradationLagrange", 1, [&] {
            // R bends the straight line from 0 to 1, which is why R = 0 is skipped: R = 0.1 gives
            // 0, 0.1, 0.35, 0.65, 0.9, 1.
            const float y[6] = {0.0f, 0.2f - R, 0.4f - 0.5f * R, 0.6f + 0.5f * R, 0.8f + R, 1.0f};
            setSpline(block.p[0], y);
        });
    const float B = I * rec[BRIGHTNESS] + h;
    const float K = I * rec[CONTRAST] + h;
    // Brightness and contrast share one kernel, which runs when either one departs from the
    // neutral 0.5.
    if (MP_fabs(B - 0.5f) >= 0.001f || MP_fabs(K - 0.5f) >= 0.001f)
        run("MP_calcPixelBasicTools", 4, [&] {
            block.p[0][0] = B;
            block.p[1][0] = K;
            block.p[2][0] = 0.5f;
            flat(block.p[3], 1.0f);
        });
    const float D = I * rec[DENOISESHARP];
    if (MP_fabs(D) >= 0.001f)
        run(D < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen", 2, [&] {
            block.p[0][0] = MP_fabs(D);
            flat(block.p[1], 1.0f);
        });
    const float S = I * rec[SATURATION] + h;
    if (MP_fabs(S - 0.5f) >= 0.001f)
        run("MP_calcPixelColorIntensity", 2, [&] {
            block.p[0][0] = S;
            flat(block.p[1], 1.0f);
        });
    // Temperature is neutral at 0.36 rather than 0.5, so the intensity blends towards 0.36 and I =
    // 0 gives no change.
    const float T = I * rec[TEMPERATURE] + 0.36f * (1.0f - I);
    if (MP_fabs(T - 0.36f) >= 0.001f)
        run("MP_calcPixelColorTemperature", 2, [&] {
            block.p[0][0] = T;
            flat(block.p[1], 1.0f);
        });
    // Grain strength is the panel's graining value, not scaled by the intensity; the grain size
    // comes from the record.
    if (MP_fabs(G) >= 0.001f)
        run("MP_calcPixelAddGrain", 3, [&] {
            block.p[0][0] = G;
            block.p[1][0] = rec[GRAINSIZE];
            const float y[6] = {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};
            setSpline(block.p[2], y);
        });
    const float A = I * rec[AURA];
    if (MP_fabs(A) >= 0.001f)
        run("MP_calcPixelGaussAura", 3, [&] {
            block.p[0][0] = 0.2f;
            block.p[1][0] = A;
            block.p[2][0] = 0.25f * A;
        });
    // The black and white points come straight from the record, not scaled by the intensity; black
    // 0 and white 1 count as neutral.
    if (MP_fabs(rec[BLACKPOINT]) >= 0.001f || MP_fabs(rec[WHITEPOINT] - 1.0f) >= 0.001f)
        run("MP_calcPixelmanualbwpoint", 2, [&] {
            block.p[0][0] = rec[BLACKPOINT];
            block.p[1][0] = rec[WHITEPOINT];
        });
}
