// The colour-space tables, computed when the program is compiled from each space's
// primaries and white point (RGB to XYZ: the primaries' XYZ columns scaled so that
// RGB white gives the space's white; then, for entries 0 to 15, the Bradford
// adaptation of that white to D50). Entry 0 of both tables is the fixed sRGB-at-D50
// pair every conversion targets.
#include "core/MP_calc_colorspaces.h"

#include <array>

// Builds, while the program compiles, an RGB-to-XYZ matrix and its inverse for each colour-space
// definition, and exports them beside the definitions, the white points and the Bradford matrix.
// rgbToXYZ turns a definition's chromaticities and white into a matrix, adapting it to D50 where
// the definition asks. build inverts each matrix, converts both to float and then overwrites entry
// 0. The exported table names are references into the single constant kTables.
const double MP_WhiteD50[3] = {0.96422, 1.0, 0.82521};
const double MP_WhiteD65[3] = {0.95047, 1.0, 1.08883};
const double MP_WhiteC[3] = {0.98074, 1.0, 1.18232};
const double MP_WhiteE[3] = {1.0, 1.0, 1.0};

// Row-major Bradford cone matrix. rgbToXYZ keeps its own copy of these values, because a const
// double array cannot be read in a constant expression.
const double MP_Bradford[9] = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};

namespace {

// Each macro expands to three comma-separated values that fill whiteX, whiteY and whiteZ in the
// aggregate initialisers below.
#define D50W 0.96422, 1.0, 0.82521
#define D65W 0.95047, 1.0, 1.08883
#define CW 0.98074, 1.0, 1.18232
#define EW 1.0, 1.0, 1.0

// In the order of the colour-space list of the RAW development options.
constexpr MP_ColorSpaceDefinition kDefinitions[MP_COLORSPACES] = {
    {"sRGB", 0.64, 0.33, 0.30, 0.60, 0.15, 0.06, D65W, true},
    {"Adobe RGB (1998)", 0.64, 0.33, 0.21, 0.71, 0.15, 0.06, D65W, true},
    {"ProPhoto RGB", 0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, D50W, true},
    {"Apple RGB", 0.625, 0.34, 0.28, 0.595, 0.155, 0.07, D65W, true},
    {"Best RGB", 0.7347, 0.2653, 0.215, 0.775, 0.13, 0.035, D50W, true},
    {"Wide Gamut RGB", 0.735, 0.265, 0.115, 0.826, 0.157, 0.018, D50W, true},
    {"ColorMatch RGB", 0.63, 0.34, 0.295, 0.605, 0.15, 0.075, D50W, true},
    {"NTSC RGB", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, CW, true},
    {"PAL/SECAM RGB", 0.64, 0.33, 0.29, 0.60, 0.15, 0.06, D65W, true},
    {"Beta RGB", 0.6888, 0.3112, 0.1986, 0.7551, 0.1265, 0.0352, D50W, true},
    {"Bruce RGB", 0.64, 0.33, 0.28, 0.65, 0.15, 0.06, D65W, true},
    {"CIE RGB", 0.735, 0.265, 0.274, 0.717, 0.167, 0.009, EW, true},
    {"Don RGB 4", 0.696, 0.30, 0.215, 0.765, 0.13, 0.035, D50W, true},
    {"ECI RGB", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, D50W, true},
    {"Ekta Space PS5", 0.695, 0.305, 0.26, 0.70, 0.11, 0.005, D50W, true},
    {"SMPTE-C RGB", 0.63, 0.34, 0.31, 0.595, 0.155, 0.07, D65W, true},
    {"sRGB (D65)", 0.64, 0.33, 0.30, 0.60, 0.15, 0.06, D65W, false},
    {"Adobe RGB (D65)", 0.64, 0.33, 0.21, 0.71, 0.15, 0.06, D65W, false},
    {"Apple RGB (D65)", 0.625, 0.34, 0.28, 0.595, 0.155, 0.07, D65W, false},
    {"Bruce RGB (D65)", 0.64, 0.33, 0.28, 0.65, 0.15, 0.06, D65W, false},
    {"PAL/SECAM RGB (D65)", 0.64, 0.33, 0.29, 0.60, 0.15, 0.06, D65W, false},
    {"SMPTE-C RGB (D65)", 0.63, 0.34, 0.31, 0.595, 0.155, 0.07, D65W, false},
    {"NTSC RGB (C)", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, CW, false},
    {"CIE RGB (E)", 0.735, 0.265, 0.274, 0.717, 0.167, 0.009, EW, false},
};

using Mat = std::array<double, 9>;

// Row-major 3x3 product: r[i][j] = a[i][0] b[0][j] + a[i][1] b[1][j] + a[i][2] b[2][j].
constexpr Mat mul(const Mat& a, const Mat& b)
{
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
    return r;
}

// Inverse as adjugate over determinant. The first-row cofactors c00..c02 give both the determinant
// and the first column of the result.
constexpr Mat inverse(const Mat& m)
{
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    return {c00 / det,
            (m[2] * m[7] - m[1] * m[8]) / det,
            (m[1] * m[5] - m[2] * m[4]) / det,
            c01 / det,
            (m[0] * m[8] - m[2] * m[6]) / det,
            (m[2] * m[3] - m[0] * m[5]) / det,
            c02 / det,
            (m[1] * m[6] - m[0] * m[7]) / det,
            (m[0] * m[4] - m[1] * m[3]) / det};
}

// A primary at chromaticity (x, y) with Y = 1 has the column (x/y, 1, (1-x-y)/y); for sRGB red
// (0.64, 0.33) that is about (1.939, 1, 0.091).
constexpr Mat rgbToXYZ(const MP_ColorSpaceDefinition& d)
{
    // Columns: XYZ of each primary at Y = 1, then scaled so that RGB (1, 1, 1) is the white.
    const Mat p = {d.xr / d.yr, d.xg / d.yg, d.xb / d.yb, 1.0, 1.0, 1.0,
                   (1.0 - d.xr - d.yr) / d.yr, (1.0 - d.xg - d.yg) / d.yg, (1.0 - d.xb - d.yb) / d.yb};
    // s = p⁻¹ · white solves p · s = white, so s[j] is the factor that scales primary j's column.
    const Mat pi = inverse(p);
    double s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = pi[i * 3] * d.whiteX + pi[i * 3 + 1] * d.whiteY + pi[i * 3 + 2] * d.whiteZ;
    Mat m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i * 3 + j] = p[i * 3 + j] * s[j];
    // Spaces marked not adapted keep their own white and skip the Bradford step.
    if (!d.adaptedToD50)
        return m;
    const Mat b = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};
    const double src[3] = {d.whiteX, d.whiteY, d.whiteZ};
    const double dst[3] = {0.96422, 1.0, 0.82521};
    Mat scale{};
    // Diagonal scaling in cone space: entries 0, 4 and 8 (index i*4) hold the destination cone
    // response over the source's. For a D50 source every ratio is 1, so the adaptation changes
    // nothing.
    for (int i = 0; i < 3; ++i) {
        const double cs = b[i * 3] * src[0] + b[i * 3 + 1] * src[1] + b[i * 3 + 2] * src[2];
        const double cd = b[i * 3] * dst[0] + b[i * 3 + 1] * dst[1] + b[i * 3 + 2] * dst[2];
        scale[i * 4] = cd / cs;
    }
    // Applies the RGB-to-XYZ matrix, then moves to cone space, scales, and returns to XYZ.
    return mul(mul(mul(inverse(b), scale), b), m);
}

struct Tables
{
    float rgbxyz[MP_COLORSPACES][9];
    float xyzrgb[MP_COLORSPACES][9];
};

constexpr Tables build()
{
    Tables t{};
    for (int k = 0; k < MP_COLORSPACES; ++k) {
        // Both matrices are computed in double and rounded to float only when stored.
        const Mat m = rgbToXYZ(kDefinitions[k]);
        const Mat mi = inverse(m);
        for (int i = 0; i < 9; ++i) {
            t.rgbxyz[k][i] = float(m[i]);
            t.xyzrgb[k][i] = float(mi[i]);
        }
    }
    // sRGB at D50, the target of every conversion, as published.
    const float srgb[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                           0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float srgbInverse[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                  0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    // Entry 0, sRGB adapted to D50, is replaced by the fixed published pair so that every
    // conversion targets exactly those values.
    for (int i = 0; i < 9; ++i) {
        t.rgbxyz[0][i] = srgb[i];
        t.xyzrgb[0][i] = srgbInverse[i];
    }
    return t;
}

// Being constexpr, the whole table is evaluated while compiling; nothing runs at start-up.
constexpr Tables kTables = build();

} // namespace

// A C array cannot be initialised from another array, so each definition is copied by index.
const MP_ColorSpaceDefinition MP_ColorSpaceDefinitions[MP_COLORSPACES] = {
    kDefinitions[0],  kDefinitions[1],  kDefinitions[2],  kDefinitions[3],  kDefinitions[4],  kDefinitions[5],
    kDefinitions[6],  kDefinitions[7],  kDefinitions[8],  kDefinitions[9],  kDefinitions[10], kDefinitions[11],
    kDefinitions[12], kDefinitions[13], kDefinitions[14], kDefinitions[15], kDefinitions[16], kDefinitions[17],
    kDefinitions[18], kDefinitions[19], kDefinitions[20], kDefinitions[21], kDefinitions[22], kDefinitions[23],
};

// The exported names bind by reference to kTables' arrays, which exist for the whole program.
const float (&ColorSpacesRGBXYZ)[MP_COLORSPACES][9] = kTables.rgbxyz;
const float (&ColorSpacesXYZRGB)[MP_COLORSPACES][9] = kTables.xyzrgb;
