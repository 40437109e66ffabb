#pragma once
// What the box blurs work on: the averaging constants of one pass, the element
// kinds (storage, accumulator, channels and the two means of each), and the
// instruction sets a pass may use.

#include "core/MP_calc_cpu.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

#if defined(__x86_64__) || defined(__i386__)
// The AVX2 and AVX-512 forms of the steps exist (compiled for their targets,
// chosen at run time; the build itself assumes SSE2 only).
#define MP_BLUR_WIDE 1
#endif

namespace MP_blur {

// Per-pass averaging constants.
struct Scale
{
    int e;     // 65536 / (2r + 1), 16-bit kinds
    float c;   // 1 / (2r + 1), float single
    float cc;  // (1 / (2r + 1)) / (2r + 1), float triples
};

inline Scale scaleFor(int r)
{
    const int n = 2 * r + 1;
    Scale s;
    s.e = 65536 / n;
    s.c = 1.0f / float(n);
    s.cc = (1.0f / float(n)) / float(n);
    return s;
}

// Element kinds: storage type, accumulator, elements per pixel, processed channels,
// and the horizontal and vertical means.
// The 16-bit kinds: 32-bit sums, means (e * (S >> 8)) >> 8 in both directions.
template <class Element, int MaxRadius>
struct Kind16
{
    using T = Element;
    using Acc = int32_t;
    static constexpr int MaxR = MaxRadius;
    static constexpr int C = 1, NCH = 1;
    static constexpr int CH[3] = {0, 0, 0};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
    static T v(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
};
// The radius limits keep (2r + 1) * 65535 and (2r + 1) * 32768 within the 32-bit sums.
using KindU16 = Kind16<uint16_t, 16383>;
using KindS16 = Kind16<int16_t, 32767>;
struct KindU16x3 : KindU16
{
    static constexpr int C = 3, NCH = 3;
    static constexpr int CH[3] = {0, 1, 2};
};
struct KindU16RB : KindU16
{
    static constexpr int C = 3, NCH = 2;
    static constexpr int CH[3] = {0, 2, 2};
    static constexpr bool RB = true;
};
// Float triples: the intermediate holds raw window sums, the vertical box scales by 1/(2r+1)^2.
struct KindF3
{
    using T = float;
    using Acc = float;
    static constexpr int MaxR = 1 << 29;
    static constexpr int C = 3, NCH = 3;
    static constexpr int CH[3] = {0, 1, 2};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale&) { return s; }
    static T v(Acc s, const Scale& k) { return s * k.cc; }
};
// Float single: both boxes scale by 1/(2r+1); the vertical result is at least 0.
struct KindF1
{
    using T = float;
    using Acc = float;
    static constexpr int MaxR = 1 << 29;
    static constexpr int C = 1, NCH = 1;
    static constexpr int CH[3] = {0, 0, 0};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale& k) { return s * k.c; }
    static T v(Acc s, const Scale& k)
    {
        const float a = s * k.c;
        return a < 0.0f ? 0.0f : a;
    }
};

// The passes follow the core's instruction limit (MP_SetInstructionLimit).
// The limit allows AVX2, the build has the wide forms and the processor has it.
inline bool useAvx2()
{
#if defined(MP_BLUR_WIDE)
    return MP_UseAvx2();
#else
    return false;
#endif
}

// The limit allows AVX-512, the build has the wide forms and the processor has it.
inline bool useAvx512()
{
#if defined(MP_BLUR_WIDE)
    return MP_UseAvx512();
#else
    return false;
#endif
}

inline size_t align64(size_t bytes) { return (bytes + 63) & ~size_t(63); }

} // namespace MP_blur
