#pragma once
// Pixel format conversions: RGB48 to display buffers, 16-bit grey masks to tinted
// overlays, RGB48 to and from the image library's bitmaps (stored bottom-up: bitmap
// scanline i is image row height - 1 - i), and the luminance weights of a picture.

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// Alpha 255 and the high byte of each channel. Nothing for a null pointer or an empty size.
void MP_UI_ConvertRGB48toARGB8888(int width, int height, const uint16_t* src, uint32_t* dst);
void MP_UI_ConvertRGB48toRGB888(int width, int height, const uint16_t* src, uint8_t* dst);
// The step of MP_UI_ConvertRGB48toRGB888 on `count` values: each destination byte is
// the high byte of its 16-bit source value. For callers that convert inside tasks of
// their own.
inline void MP_ConvertRGB48toRGB888Values(const uint16_t* src, uint8_t* dst, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        dst[i] = uint8_t(src[i] >> 8);
}

// Renders the rectangle [left, right) x [top, bottom) of a 16-bit grey picture through a
// 256-entry gamma palette (in MP_itemp_table) tinted by red, green, blue (0..256) into an
// ARGB8888 buffer of row stride dstWidth; with `alpha` the grey level is also the alpha.
void MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int left, int top, int right, int bottom,
                                   float gamma, int dstWidth, int dstHeight, const uint16_t* src, uint32_t* dst,
                                   int alpha, int red, int green, int blue);

// RGB48 into a float RGB bitmap as (c / 65535)^(HDR gamma).
void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* dst, const uint16_t* src);
// Float RGB bitmap into RGB48, stretched between its minimum and maximum with the
// exponent 1 / (HDR gamma + add). Negative and non-finite values of the bitmap are set
// to 0 in the bitmap itself first.
void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst);
// 24- or 32-bit bitmap into RGB48 (byte << 8, so 255 gives 65280).
void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst);
// 16-bit RGB bitmap into RGB48, rows copied unchanged.
void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* src, int pitch, uint16_t* dst);
// RGB48 into a 16-bit RGB bitmap, rows copied unchanged.
void MP_own_FreeImage_torgb16(int width, int height, FIBITMAP* dst, const uint16_t* src);
// RGB48 into a 24- or 32-bit bitmap: the high byte of each channel, alpha 255.
void MP_own_FreeImage_tobitmap(int width, int height, FIBITMAP* dst, const uint16_t* src);

// Derives the core's luminance weights from the colour balance of a picture
// ((1/3, 1/3, 1/3) for a null buffer or a picture without mid tones).
void MP_UI_SetLuminanceRGBFromBuffer(const uint16_t* buffer, int width, int height, int multiThreaded);
