// HDR Lumentis: the process entry.

#include "app/mainstartup.h"
#include "core/MP_calc_memory.h"

int main(int argc, char* argv[])
{
#if !defined(__SANITIZE_ADDRESS__)
    // Decoded pictures and work buffers are hundreds of megabytes: the heap goes on
    // large pages (the sanitizers' own allocator ignores the setting).
    MP_RestartWithLargePageHeap("/proc/self/exe", argv);
#endif
    return LumentisMain(argc, argv);
}
