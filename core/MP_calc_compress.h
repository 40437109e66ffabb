#pragma once
// In-memory rearrangement of an RGB48 buffer before zlib compression (project data
// files) and back: delta coding of each row (mode bit 2), byte planes (bit 1), 8x8
// block cosine transform per channel plane (bit 4), and the same with the
// coefficients grouped by frequency in zig-zag order (bit 8). The rearranged buffer
// has the size of the plain one; delta coding and the transform are lossy.
//
// Both conversions return 0, or -1 when their scratch image (W x H x 6 bytes) cannot
// be allocated; the buffer is then left exactly as it was, never half transformed.

#include <cstdint>

int MP_UI_ConvertToCompress(uint16_t* buffer, int width, int height, int mode);
int MP_UI_ConvertFromCompress(uint16_t* buffer, int width, int height, int mode);
// The same on a scratch image of W x H x 6 bytes that the caller holds, so that an
// encoding and its decoding cannot fail in between; never fail.
void MP_ConvertToCompressWith(uint16_t* buffer, int width, int height, int mode, void* scratch);
void MP_ConvertFromCompressWith(uint16_t* buffer, int width, int height, int mode, void* scratch);

// Coefficients of every complete 8x8 block of the plane src into the same block of
// dst (other values of dst untouched), and back.
void Dct(const uint16_t* src, uint16_t* dst, int width, int height);
void IDct(const uint16_t* src, uint16_t* dst, int width, int height);
