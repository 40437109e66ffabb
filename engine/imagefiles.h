#pragma once
// Image file access that job threads may use: plain functions on their arguments,
// no window, no progress channel, no core scratch buffer.

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

// The type of an image file, from its contents or else from its ending; FIF_UNKNOWN
// when neither tells. `name` is in the file system's encoding. Safe on any thread:
// the image library's lookup by ending is not, so it is run under a lock.
FREE_IMAGE_FORMAT ImageFileFormat(const QByteArray& name);

// Loads an image file into an image-library bitmap (null when its type is unknown or
// not readable, or the load fails). For a RAW file with `luminance` given, the average
// luminance of its embedded preview is stored there first; otherwise -1 is stored.
// The caller owns the bitmap.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance);

// Writes an RGB48 picture as an 8-bit JPEG (the high byte of each channel) with the
// JPEG flags as given (the quality, for example 90). Only names ending in ".jpg" are
// written; nothing else happens, no metadata and no messages.
void SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height);
