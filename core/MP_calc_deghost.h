#pragma once
// De-ghosting: three-level bitmaps of a preview picture (0 dark, 1 bright,
// 2 undecided) and the detection of the blocks in which an exposure disagrees
// with the master, painted out of the exposure's manual weight maps.
// All functions are single-threaded and keep no state: the detection runs as one
// job per exposure on the job threads.

#include <cstdint>

// Global bitmap: classes from the picture's 45 % and 55 % luminance points (current
// core luminance weights). The points are written as fractions through the
// pointers that are not null.
void MP_convertToDeGhostMTB(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* p45,
                            float* p55);
// Local bitmap: classes from the 45 % and 55 % points of a small diamond around every
// pixel, by the local method of the core (MP_UI_GetDeGhostLocalMethod, 0..3; other
// values act as 0). Always reports 0.45 and 0.55.
void MP_convertToDeGhostMTBlocal(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* p45,
                                 float* p55);

// Finds the ghost blocks of one exposure (its preview picture against the master's
// bitmap `reference`, both previewWidth x previewHeight) and paints negative strokes
// of strength sharpness x (mismatch share)^0.25 into the preview and full-size manual
// weight maps. The strokes are always painted with the disc brush; the core's brush
// type is neither read nor changed. 1 when strokes were painted, 0 when none, -1
// without memory, -2 for a missing buffer.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int width, int height, unsigned short* preview,
                   unsigned char* reference, float sharpness, short* previewWeightmap, short* weightmap);
