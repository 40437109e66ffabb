// In-memory buffer compression stages. Runs on job threads: every call uses only its
// own buffer, its own scratch image and tables on its stack.

#include "core/MP_calc_compress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The square root of one half; the forward and inverse transforms multiply the zero-frequency row
// and column by it.
constexpr float kSqrtHalf = 0.70710677f;

// Row-major positions (row v, column u) of the 64 coefficients in JPEG zig-zag order.
constexpr int kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Cosines of k * pi / 16 for the products k = (2x + 1) * u, x, u = 0..7.
struct CosineTables
{
    int32_t c[106];  // trunc(2048 c_k)
    float f[106];    // forward: c_k / 4 / 64 / 2048
    float g[106];    // inverse: c_k / 2048 / 4 * 64, g[0] once more by sqrt(1/2)
    CosineTables()
    {
        // The largest index is (2 * 7 + 1) * 7 = 105, hence 106 entries.
        for (int k = 0; k < 106; ++k) {
            const float ck = cosf(float(k) * 3.1415927f * 0.0625f);
            c[k] = int32_t(2048.0f * ck);
            // The extra 1/64 keeps coefficients inside 16 bits: a constant block of 65535 gives
            // the DC value 8 x 65535 / 64 = 8191.875, stored as 40959. The inverse table
            // multiplies the 64 back in.
            f[k] = ck * 0.25f * (1.0f / 64.0f) * (1.0f / 2048.0f);
            g[k] = ck * (1.0f / 2048.0f) * 0.25f * 64.0f;
        }
        g[0] *= kSqrtHalf;
    }
};

// Offsets the coefficient by 32767, so that -32767..32767 maps to 0..65534; the extra 0.5 rounds
// to nearest, for example -1.2 becomes 32766.3, stored as 32766. IDct subtracts the same 32767.
// Values beyond the range are clamped.
inline uint16_t storeCoefficient(float c)
{
    if (c < -32767.0f)
        return 0;
    if (c > 32767.0f)
        return 65534;
    return uint16_t(int(c + 32767.5f));
}

// Per row and channel, the first pixel stays raw; each later sample becomes the difference of its
// halved value and the halved previous original, minus 32768, kept to 16 bits. For example,
// previous 1000 and value 1010 give 505 - 500 - 32768, stored as 32773. A width of 1 leaves the
// row unchanged.
void deltaEncode(uint16_t* buffer, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buffer + size_t(y) * size_t(width) * 3;
        for (int c = 0; c < 3; ++c) {
            int previous = row[c];
            for (int x = 1; x < width; ++x) {
                const int v = row[3 * x + c];
                row[3 * x + c] = uint16_t(((v >> 1) - (previous >> 1) - 32768) & 0xffff);
                previous = v;
            }
        }
    }
}

// Doubling the stored value makes the -32768 bias a multiple of 65536, so it drops out of the
// running sum: 1000 + 2 x 32773 = 66546, which is 1010 after the mask. Each result is 2 x (v >> 1)
// plus the low bit of the row's first value.
void deltaDecode(uint16_t* buffer, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buffer + size_t(y) * size_t(width) * 3;
        for (int c = 0; c < 3; ++c) {
            int b = row[c];
            for (int x = 1; x < width; ++x) {
                b = (b + 2 * row[3 * x + c]) & 0xffff;
                row[3 * x + c] = uint16_t(b);
            }
        }
    }
}

// Byte k of every pixel goes to plane order 0, 2, 4, 1, 3, 5 (low bytes of R, G, B,
// then their high bytes).
constexpr int kPlaneByte[6] = {0, 2, 4, 1, 3, 5};

// Scratch must hold pixels x 6 bytes. Plane p takes byte kPlaneByte[p] of every 6-byte pixel, and
// the planes are then copied back over the buffer.
void bytePlanesEncode(uint16_t* buffer, size_t pixels, uint8_t* scratch)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buffer);
    for (int p = 0; p < 6; ++p) {
        uint8_t* plane = scratch + size_t(p) * pixels;
        for (size_t i = 0; i < pixels; ++i)
            plane[i] = bytes[6 * i + kPlaneByte[p]];
    }
    memcpy(buffer, scratch, pixels * 6);
}

// The buffer is copied out first, because its bytes are rewritten while the planes are read.
void bytePlanesDecode(uint16_t* buffer, size_t pixels, uint8_t* scratch)
{
    memcpy(scratch, buffer, pixels * 6);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(buffer);
    for (int p = 0; p < 6; ++p) {
        const uint8_t* plane = scratch + size_t(p) * pixels;
        for (size_t i = 0; i < pixels; ++i)
            bytes[6 * i + kPlaneByte[p]] = plane[i];
    }
}

// Grouped order of one plane: 64 coefficient groups, the right strip, the bottom rows.
template <bool Group>
void regroupPlane(const uint16_t* from, uint16_t* to, int width, int height)
{
    // Only whole 8 x 8 blocks take part in the groups. Gathering (Group) and scattering walk the
    // same order with the same counter n, so each is the inverse of the other. For a 20 x 10 plane
    // there are 64 groups of 2 = 128 values, then a strip of 8 x 4 = 32, then bottom rows of 2 x
    // 20 = 40, for 200 in all.
    const int w8 = width & ~7, h8 = height & ~7;
    size_t n = 0;
    for (int j = 0; j < 64; ++j) {
        const int v = kZigZag[j] >> 3, u = kZigZag[j] & 7;
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8) {
                const size_t at = size_t(by + v) * size_t(width) + size_t(bx + u);
                if (Group)
                    to[n++] = from[at];
                else
                    to[at] = from[n++];
            }
    }
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            if (Group)
                to[n++] = from[at];
            else
                to[at] = from[n++];
        }
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            if (Group)
                to[n++] = from[at];
            else
                to[at] = from[n++];
        }
}

// Scratch holds three 16-bit planes (pixels x 6 bytes). The planar copy placed in the buffer
// matters, because Dct writes only whole blocks: the right strip and bottom rows keep their raw
// samples.
void dctEncode(uint16_t* buffer, int width, int height, bool grouped, uint16_t* scratch)
{
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            scratch[size_t(c) * pixels + i] = buffer[3 * i + size_t(c)];
    memcpy(buffer, scratch, pixels * 6);
    for (int c = 0; c < 3; ++c)
        Dct(scratch + size_t(c) * pixels, buffer + size_t(c) * pixels, width, height);
    if (grouped) {
        memcpy(scratch, buffer, pixels * 6);
        for (int c = 0; c < 3; ++c)
            regroupPlane<true>(scratch + size_t(c) * pixels, buffer + size_t(c) * pixels, width, height);
    }
}

// The coefficients are first made planar in scratch, so that samples outside whole blocks, which
// IDct never writes, pass through unchanged into the interleaved result.
void dctDecode(uint16_t* buffer, int width, int height, bool grouped, uint16_t* scratch)
{
    const size_t pixels = size_t(width) * size_t(height);
    if (grouped) {
        for (int c = 0; c < 3; ++c)
            regroupPlane<false>(buffer + size_t(c) * pixels, scratch + size_t(c) * pixels, width, height);
        memcpy(buffer, scratch, pixels * 6);
    } else {
        memcpy(scratch, buffer, pixels * 6);
    }
    for (int c = 0; c < 3; ++c)
        IDct(buffer + size_t(c) * pixels, scratch + size_t(c) * pixels, width, height);
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            buffer[3 * i + size_t(c)] = scratch[size_t(c) * pixels + i];
}

bool needsScratch(int mode) { return (mode & (1 | 4 | 8)) != 0; }

} // namespace

// A separable transform: integer sums along each row with the 2048-scaled table, then float sums
// down the columns with f. The largest row sum, 8 x 65535 x 2048 (about 1.07e9), fits in int32.
// Pixels outside whole blocks in dst are left untouched.
void Dct(const uint16_t* src, uint16_t* dst, int width, int height)
{
    const CosineTables k;
    const int w8 = width & ~7, h8 = height & ~7;
    for (int by = 0; by < h8; by += 8)
        for (int bx = 0; bx < w8; bx += 8) {
            float t[8][8]; // [u][y]
            for (int u = 0; u < 8; ++u)
                for (int y = 0; y < 8; ++y) {
                    const uint16_t* row = src + size_t(by + y) * size_t(width) + size_t(bx);
                    int32_t sum = 0;
                    for (int x = 0; x < 8; ++x)
                        sum += int32_t(row[x]) * k.c[(2 * x + 1) * u];
                    t[u][y] = float(sum);
                }
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    float c = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        c += k.f[(2 * y + 1) * v] * t[u][y];
                    if (v == 0)
                        c *= kSqrtHalf;
                    if (u == 0)
                        c *= kSqrtHalf;
                    dst[size_t(by + v) * size_t(width) + size_t(bx + u)] = storeCoefficient(c);
                }
        }
}

// The 32767 offset is removed first. The DC term is weighted by sqrt(1/2) x 2048 to match the
// integer table. The column pass uses g, whose entry 0 carries the v = 0 weight, and the results
// are clamped to 0..65535.
void IDct(const uint16_t* src, uint16_t* dst, int width, int height)
{
    const CosineTables k;
    const int w8 = width & ~7, h8 = height & ~7;
    for (int by = 0; by < h8; by += 8)
        for (int bx = 0; bx < w8; bx += 8) {
            float a[8][8]; // [x][v]
            for (int x = 0; x < 8; ++x)
                for (int v = 0; v < 8; ++v) {
                    const uint16_t* s = src + size_t(by + v) * size_t(width) + size_t(bx);
                    int32_t sum = 0;
                    for (int u = 1; u < 8; ++u)
                        sum += k.c[u * (2 * x + 1)] * (int32_t(s[u]) - 32767);
                    a[x][v] = kSqrtHalf * float(2048 * (int32_t(s[0]) - 32767)) + float(sum);
                }
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    float e = a[x][1] * k.g[2 * y + 1] + k.g[0] * a[x][0];
                    for (int v = 2; v < 8; ++v)
                        e += a[x][v] * k.g[v * (2 * y + 1)];
                    dst[size_t(by + y) * size_t(width) + size_t(bx + x)] =
                        e < 0.0f ? 0 : (e > 65535.0f ? 65535 : uint16_t(int(e)));
                }
        }
}

// Encoding runs delta, then byte planes, then DCT; decoding runs the same stages in reverse. Bit 4
// or bit 8 selects the DCT, and bit 8 also groups its coefficients. Scratch must hold pixels x 6
// bytes whenever bit 1, 4 or 8 is set.
void MP_ConvertToCompressWith(uint16_t* buffer, int width, int height, int mode, void* scratch)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    const size_t pixels = size_t(width) * size_t(height);
    if (mode & 2)
        deltaEncode(buffer, width, height);
    if (mode & 1)
        bytePlanesEncode(buffer, pixels, static_cast<uint8_t*>(scratch));
    if (mode & (4 | 8))
        dctEncode(buffer, width, height, (mode & 8) != 0, static_cast<uint16_t*>(scratch));
}

void MP_ConvertFromCompressWith(uint16_t* buffer, int width, int height, int mode, void* scratch)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    const size_t pixels = size_t(width) * size_t(height);
    if (mode & (4 | 8))
        dctDecode(buffer, width, height, (mode & 8) != 0, static_cast<uint16_t*>(scratch));
    if (mode & 1)
        bytePlanesDecode(buffer, pixels, static_cast<uint8_t*>(scratch));
    if (mode & 2)
        deltaDecode(buffer, width, height);
}

namespace {

// Runs one direction on a scratch image of its own; -1 when that cannot be had.
int convertWithOwnScratch(void (*convert)(uint16_t*, int, int, int, void*), uint16_t* buffer, int width, int height,
                          int mode)
{
    // Bad input counts as success with nothing done; only a failed allocation returns -1.
    if (!buffer || width <= 0 || height <= 0)
        return 0;
    void* scratch = nullptr;
    // Mode 2 alone needs no scratch, so nothing is allocated and the later free receives null.
    if (needsScratch(mode)) {
        scratch = malloc(size_t(width) * size_t(height) * 6);
        if (!scratch)
            return -1;
    }
    convert(buffer, width, height, mode, scratch);
    free(scratch);
    return 0;
}

} // namespace

int MP_UI_ConvertToCompress(uint16_t* buffer, int width, int height, int mode)
{
    return convertWithOwnScratch(MP_ConvertToCompressWith, buffer, width, height, mode);
}

int MP_UI_ConvertFromCompress(uint16_t* buffer, int width, int height, int mode)
{
    return convertWithOwnScratch(MP_ConvertFromCompressWith, buffer, width, height, mode);
}
