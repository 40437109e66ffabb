#pragma once
// Image file access that job threads may use: plain functions on their arguments,
// no window, no progress channel, no core scratch buffer.

#include <FreeImage.h>

#include <QString>

// Loads an image file into an image-library bitmap (null when its type is unknown or
// not readable, or the load fails). For a RAW file with `luminance` given, the average
// luminance of its embedded preview is stored there first; otherwise -1 is stored.
// The caller owns the bitmap.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance);

// Writes an RGB48 picture as an 8-bit JPEG (the high byte of each channel) with the
// JPEG flags as given (the quality, for example 90). Only names ending in ".jpg" are
// written; nothing else happens, no metadata and no messages.
void SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height);
