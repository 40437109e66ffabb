#pragma once
// The horizontal steps of the box blurs: the plain clamped row and the strip
// row with its SSE2, AVX2 and AVX-512 forms, which give the bytes of the plain
// loops. Instantiated for the element kinds of MP_calc_blur_kinds.h.

#include "core/MP_calc_blur_kinds.h"

namespace MP_blur {

// Horizontal box over one row of W pixels, clamped edges, all channels of a
// pixel side by side (independent running sums). Every kind.
template <class K>
void hRowClamped(const typename K::T* in, typename K::T* out, int W, int r, const Scale& scale);

// Horizontal box of one strip row: pp holds the columns x0 - r .. x1 + r - 1
// (clamped where they leave the picture) and at least one element more; out
// gets the n means of x0 .. x1 - 1. Takes the widest form the instruction
// limit and the processor allow. The 16-bit kinds.
template <class K>
void hStripRow(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc);

// Rows y0 .. y1 - 1 of a W-wide picture through hStripRow, each extended by r
// clamped copies of its end pixels. False, with nothing written, when the
// extended row cannot be allocated. The 16-bit kinds.
template <class K>
bool hRowsExtended(const typename K::T* in, typename K::T* out, int W, int r, const Scale& sc, int y0, int y1);

} // namespace MP_blur
