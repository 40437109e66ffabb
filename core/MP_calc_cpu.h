#pragma once
// What the processor offers beyond the SSE2 the build assumes, asked once per
// process. Kernels with wider forms choose them at run time from these.

// AVX2.
bool MP_CpuHasAvx2();
// AVX-512 with its byte-and-word and vector-length parts (F, BW and VL).
bool MP_CpuHasAvx512();
