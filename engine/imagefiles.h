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

// What a checked decode found besides the picture.
struct SImageDecodeNotes
{
    bool exifDropped = false;  // a malformed EXIF block was left out of the decode
    bool refused = false;      // the file's structure does not fit it; nothing was decoded
    bool damaged = false;      // the decoder reported a fault in the data, or the file is cut off
};

// Decodes an image file of a known type with the library's flags, after looking at
// the structures the library trusts: a JPEG's EXIF blocks (a malformed one is left
// out and the picture decoded from memory without it) and an OpenEXR header (a
// header that does not fit in the file refuses the file; a cut-off one is noted as
// damaged). The decoder's complaints are noted as damage when the library's messages
// reach NoteImageLibraryMessage. Null when
// refused or when the library decodes nothing; the caller owns the bitmap. Safe on
// any thread.
FIBITMAP* DecodeImageFileChecked(FREE_IMAGE_FORMAT format, const QByteArray& name, int flags,
                                 SImageDecodeNotes* notes);

// The image library's message handler (or a part of it): a message sent while a
// thread runs DecodeImageFileChecked is noted as that decode's complaint.
void NoteImageLibraryMessage(FREE_IMAGE_FORMAT format, const char* message);

// Loads an image file into an image-library bitmap (null when its type is unknown or
// not readable, or the load fails). For a RAW file with `luminance` given, the average
// luminance of its embedded preview is stored there first; otherwise -1 is stored.
// The caller owns the bitmap.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance);

// Writes an RGB48 picture as an 8-bit JPEG (the high byte of each channel) with the
// JPEG flags as given (the quality, for example 90). Only names ending in ".jpg" are
// written; nothing else happens, no metadata and no messages.
void SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height);
