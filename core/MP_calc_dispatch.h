#pragma once
// The CPU dispatcher: runs the driver of a kernel name.

#include "core/MP_calc_types.h"

int MP_UI_executeKernel(const char* name, int width, int height, void* src, void* dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params* params, int category, float progressStart,
                        float progressDelta);

// The driver a kernel name runs, or null when the dispatcher runs none for it.
MP_KernelDriver MP_FindKernelDriver(const char* name);
