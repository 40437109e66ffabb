#pragma once
// Helpers shared by the processing run and the finishing passes of a preset.

#include <QSize>
#include <QString>

struct MP_Params;

namespace PP {

// Runs a kernel on RGB48 buffers (6 bytes per pixel in and out) through
// CPostProcessing::s_pKernelEntry.
int runKernel(const char* name, unsigned short* src, unsigned short* dst, QSize size, MP_Params* block, int category,
              float start, float span, bool upload, bool download);
// Progress of a category; an empty text reports the progress alone.
void report(unsigned category, const QString& text, float progress);
// Clears the block and fills preview scaling, luminance weights, kernel exponent and loop step.
void fillBlock(MP_Params& block, unsigned fullWidth, unsigned fullHeight, QSize size);
void clearSlots(MP_Params& block);
// A six-point curve at x = 0, 0.2 ... 1 with the given y values.
void setSpline(float* slot, const float y[6]);
void setLayer(float* slot, float mode, float opacity);
bool forcesCPU(const char* name);
bool kernelOutput();
// Step headers are printed while kernel output is on and no parameter animation runs.
bool logSteps();
void printLine(const char* text);

} // namespace PP
