// What the processor offers beyond SSE2.

#include "core/MP_calc_cpu.h"

bool MP_CpuHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    // The static local is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe. Later calls return the cached answer.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
#else
    return false;
#endif
}

bool MP_CpuHasAvx512()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl");
    return yes;
#else
    return false;
#endif
}

std::atomic<int> MP_instructionLimit{3};

// The limit is clamped to 0..3, so 7 becomes 3 and -1 becomes 0. exchange stores the new value and
// returns the former one in one atomic step.
int MP_SetInstructionLimit(int limit) { return MP_instructionLimit.exchange(limit < 0 ? 0 : (limit > 3 ? 3 : limit)); }
