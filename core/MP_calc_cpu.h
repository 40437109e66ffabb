#pragma once
// What the processor offers beyond the SSE2 the build assumes, asked once per
// process. Kernels with wider forms choose them at run time from these.

#include <atomic>

// AVX2.
bool MP_CpuHasAvx2();
// AVX-512 with its byte-and-word and vector-length parts (F, BW and VL).
bool MP_CpuHasAvx512();

// Highest instruction set the kernels may choose: 0 plain C++, 1 SSE2, 2 AVX2,
// 3 AVX-512 (the default), each only where the processor has it. Every level
// gives the same bytes; tests and benchmarks lower the limit to compare the
// forms. One limit serves every kernel family.
extern std::atomic<int> MP_instructionLimit;

// Sets the limit (clamped to 0..3) and returns the former one.
int MP_SetInstructionLimit(int limit);

inline bool MP_UseSse2() { return MP_instructionLimit.load(std::memory_order_relaxed) >= 1; }
inline bool MP_UseAvx2() { return MP_instructionLimit.load(std::memory_order_relaxed) >= 2 && MP_CpuHasAvx2(); }
inline bool MP_UseAvx512()
{
    return MP_instructionLimit.load(std::memory_order_relaxed) >= 3 && MP_CpuHasAvx512();
}
