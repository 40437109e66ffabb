// The CPU dispatcher: runs the driver in a kernel name's row of the kernel table.

#include "core/MP_calc_dispatch.h"

#include "core/MP_calc_kernels.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_tasks.h"

#include <cstring>

namespace {

// Extra drivers for names outside the registry, matched exactly.
struct ExtraDriver
{
    // Holds up to MP_KERNEL_NAME_MAX characters plus the terminator, which registration copies
    // with the name.
    char name[MP_KERNEL_NAME_MAX + 1];
    MP_KernelDriver driver;
};
constexpr int s_extraCapacity = 16;
ExtraDriver s_extraDrivers[s_extraCapacity];
int s_extraCount = 0;

// Comparing MP_KERNEL_NAME_MAX + 1 bytes takes in the terminator, so only an exact match is found,
// never a prefix.
MP_KernelDriver findExtraDriver(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < s_extraCount; ++i)
        if (strncmp(s_extraDrivers[i].name, name, MP_KERNEL_NAME_MAX + 1) == 0)
            return s_extraDrivers[i].driver;
    return nullptr;
}

} // namespace

int MP_RegisterKernelDriver(const char* name, MP_KernelDriver driver)
{
    MP_CoreLock lock;
    if (!name || !driver)
        return -1;
    // Bounding the scan at MP_KERNEL_NAME_MAX + 1 detects an overlong name without reading past
    // it; such a name, or an empty one, is refused with -1.
    const size_t n = strnlen(name, MP_KERNEL_NAME_MAX + 1);
    if (n == 0 || n > MP_KERNEL_NAME_MAX)
        return -1;
    // A name that begins a known name would shadow the registry's answer for it.
    for (int i = 0; i < MP_KnownKernelCount(); ++i)
        if (strncmp(MP_KnownKernelName(i), name, n) == 0)
            return -1;
    // Registering a name again replaces its driver in place and takes no new slot.
    for (int i = 0; i < s_extraCount; ++i)
        if (strcmp(s_extraDrivers[i].name, name) == 0) {
            s_extraDrivers[i].driver = driver;
            return 0;
        }
    // After 16 distinct names, a new name fails with -1.
    if (s_extraCount == s_extraCapacity)
        return -1;
    ExtraDriver& e = s_extraDrivers[s_extraCount++];
    memcpy(e.name, name, n + 1);
    e.driver = driver;
    return 0;
}

MP_KernelDriver MP_FindKernelDriver(const char* name)
{
    const MP_KernelRow* row = MP_FindKernelRow(name);
    // A registry row always wins; extra drivers are consulted only when no row matches.
    return row ? row->driver : findExtraDriver(name);
}

int MP_UI_executeKernel(const char* name, int width, int height, void* src, void* dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params* params, int category, float progressStart,
                        float progressDelta)
{
    MP_CoreLock lock;
    // The progress globals are set before the null checks, so even a -2 return changes them.
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (!src || !dst)
        return -2;
    const MP_KernelDriver driver = MP_FindKernelDriver(name);
    // An unknown name returns 0 without running anything.
    if (!driver)
        return 0;
    return driver(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
