#pragma once
// The caption shadow of a cropped picture: a soft dark halo around the caption's
// pixels, drawn into the picture before it is written.

#include <cstdint>

// `image` is RGB48 of width imageWidth; `textMask` is RGB48 of textWidth x textHeight
// and lies with its top-left pixel at (areaLeft, areaTop) of the image; a text pixel is
// one whose first channel is not 0. Every non-text pixel of the image within 5 pixels
// of the text rectangle [textLeft, textRight] x [textTop, textBottom] (clamped into the
// area) is darkened by the share of text pixels in its 11 x 11 neighbourhood. Runs on
// the task pool. Nothing for null buffers or an empty area.
void MP_UI_calcCropViewShadowedText(uint16_t* image, const uint16_t* textMask, int imageWidth, int textWidth,
                                    int textHeight, int textLeft, int textRight, int textTop, int textBottom,
                                    int areaLeft, int areaRight, int areaTop, int areaBottom);
