#pragma once
// The vertical steps of the box blurs: the plain clamped columns and the row
// step over running column sums with its SSE2, AVX2 and AVX-512 forms, which
// give the bytes of the plain loops. Instantiated for the element kinds of
// MP_calc_blur_kinds.h.

#include "core/MP_calc_blur_kinds.h"
#include "core/MP_calc_tables.h"

namespace MP_blur {

// Pictures from this size on are written past the caches (their rows are not
// read again soon).
constexpr size_t kStreamBytes = size_t(64) << 20;

// Vertical box over the columns c0 .. c1 - 1 of a W x H picture, clamped
// edges, one accumulator per column and channel, walking the picture row by
// row. False when the accumulators cannot be allocated. Every kind.
template <class K>
bool vColsClamped(const typename K::T* q, typename K::T* out, int W, int H, int r, int c0, int c1,
                  const Scale& scale);

// Vertical step over n elements: stores the means of the column sums a into o,
// then moves the sums by the entering row qa and the leaving row qb. `stream`
// writes o past the caches (the caller fences before its task ends). Takes the widest form the instruction limit and the processor allow.
// The 16-bit kinds.
template <class K>
void vStepRow(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
              const Scale& sc, bool stream);

// The form of vStepRow the instruction limit and the processor allow, for
// callers that step many short rows (chosen once, called per row).
template <class K>
using VStepRowForm = void (*)(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
                              const Scale& sc, bool stream);
template <class K>
VStepRowForm<K> vStepRowForm();

// Two rows in one sweep over the column sums: the means into o0, the sums move
// by qa0 - qb0, the means into o1, the sums move by qa1 - qb1. Streaming needs
// o0 and o1 alike aligned to 32 bytes. The 16-bit kinds.
template <class K>
void vStepTwoRows(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                  const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int n, const Scale& sc,
                  bool stream);

// The columns c0 .. c1 - 1 (all channels) of a W x H picture through vStepRow,
// clamped edges. False, with nothing written, when the column sums cannot be
// allocated. The 16-bit kinds that write every channel.
template <class K>
bool vColsRunning(const typename K::T* q, typename K::T* out, int W, int H, int r, int c0, int c1, const Scale& sc);

// The column sums of output row 0 over n elements: the rows -r .. r, clamped,
// where `row(y)` gives the elements of row y (0 <= y < H). Row 0 counts r + 1
// times, the last row once more for every row the window reaches past it.
template <class Row>
inline void startColumnSums(int32_t* a, int n, int r, int H, const Row& row)
{
    const int last = MP_imin(r, H - 1);
    const auto* q0 = row(0);
    for (int j = 0; j < n; ++j)
        a[j] = int32_t(r) * int32_t(q0[j]);
    for (int y = 0; y <= last; ++y) {
        const auto* q = row(y);
        for (int j = 0; j < n; ++j)
            a[j] = a[j] + int32_t(q[j]);
    }
    if (r > last) {
        const auto* qe = row(last); // row H - 1
        for (int j = 0; j < n; ++j)
            a[j] = a[j] + int32_t(r - last) * int32_t(qe[j]);
    }
}

} // namespace MP_blur
