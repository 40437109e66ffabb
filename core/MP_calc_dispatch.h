#pragma once
// The CPU dispatcher: runs the driver of a kernel name.

#include "core/MP_calc_types.h"

int MP_UI_executeKernel(const char* name, int width, int height, void* src, void* dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params* params, int category, float progressStart,
                        float progressDelta);

// The driver a kernel name runs, or null when the dispatcher runs none for it.
MP_KernelDriver MP_FindKernelDriver(const char* name);

// Registers a driver for a kernel name the registry does not know (an extra
// driver, such as a test's). Such a name is matched exactly, never by its
// beginning. Returns 0, or -1 for a null or empty name or driver, a name the
// registry knows or that begins a known name, a name longer than MP_KERNEL_NAME_MAX, or a full table.
// Registering a name again replaces its driver.
int MP_RegisterKernelDriver(const char* name, MP_KernelDriver driver);
