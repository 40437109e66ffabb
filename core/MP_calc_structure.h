#pragma once
// Scene-structure analysis of an RGB48 picture: a structure buffer (luma, local
// detail, colour direction), ten detectors that sort the pixels into up to four
// soft masks, pictures of the masks and of the buffer, and blends through the
// masks. Multi-threaded functions run one pass on the core's task pool (holding
// the core lock); every function returns 0, or -1 when it wrote nothing.
// Masks are planes of width x height signed 16-bit values 0..32767.

#include <cstdint>

// Five values per pixel: luma (R + 2G + B) / 4, detail (65535 x the square root of
// the weighted mean difference to the eight neighbours, wrapping around the
// edges) and the red, green and blue direction (MP_ColorDirection).
int MP_calcStructureBuffer(const uint16_t* picture, int width, int height, uint16_t* structure);

// Sorts every pixel into the masks with detector `type`: scene types 1 landscape,
// 2 old town, 3 beach, 4 flowers, 5 forest, 6 desert, 7 snowy mountains set
// exactly one of masks 1..4 (4 for the rest); measures 8 sharpness, 9 luminance,
// 10 saturation set none, one or several of masks 1..3. The masks are then
// smoothed over a radius that grows with `smoothing` (0 keeps them hard; below 0
// counts as 0). Another type leaves the masks at 0. The detectors take the
// structure values of each row as they go (no picture-sized structure buffer).
int MP_calcStructureDetection(int type, const uint16_t* picture, const uint16_t* unused, int width, int height,
                              int16_t* mask1, float smoothing, int16_t* mask2, int16_t* mask3, int16_t* mask4);

// Paints the masks into the output: each mask adds its colour (0xRRGGBB) times its
// weight times its value; a full mask at weight 1 with a component 255 gives 65535.
int MP_showStructureDetection(const uint16_t* unused, uint16_t* output, int width, int height, const int16_t* mask1,
                              const int16_t* mask2, const int16_t* mask3, const int16_t* mask4, float weight1,
                              float weight2, float weight3, float weight4, int color1, int color2, int color3,
                              int color4);
// Blends the picture into the target in place through the weighted sum of the
// masks: where it is 0 the target becomes the picture, a full mask at weight 1
// keeps the target.
int MP_blendStructureDetection(const uint16_t* picture, uint16_t* target, int width, int height,
                               const int16_t* mask1, const int16_t* mask2, const int16_t* mask3,
                               const int16_t* mask4, float weight1, float weight2, float weight3, float weight4);
// Blends the picture into the target in place: intensity 1 keeps the target, 0
// gives the picture.
int MP_blendBufferIntensity(const uint16_t* picture, uint16_t* target, int width, int height, float intensity);

// Parts of the structure buffer as a picture (on the calling thread): the three
// directions as R, G, B; the detail or the luma in all three channels.
int MP_showStructureChrominance(const void* unused, uint16_t* output, int width, int height,
                                const uint16_t* structure);
int MP_showStructureDetail(const void* unused, uint16_t* output, int width, int height, const uint16_t* structure);
int MP_showStructureLuminance(const void* unused, uint16_t* output, int width, int height,
                              const uint16_t* structure);
