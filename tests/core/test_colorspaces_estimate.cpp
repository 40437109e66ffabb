// The colour-space matrices of RAW development and the noise estimate.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Multiplies a row-major 3x3 matrix by a column vector.
void apply(const double m[9], const double v[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = m[i * 3] * v[0] + m[i * 3 + 1] * v[1] + m[i * 3 + 2] * v[2];
}

// Computes the inverse as the adjugate divided by the determinant, both from cofactors of the
// row-major matrix.
void inverse3(const double m[9], double r[9])
{
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    r[0] = (m[4] * m[8] - m[5] * m[7]) / det;
    r[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    r[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    r[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    r[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    r[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    r[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    r[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    r[8] = (m[0] * m[4] - m[1] * m[3]) / det;
}

// The Bradford adaptation that takes `to` back to `from` (cone-space scaling).
void bradford(const double from[3], const double to[3], double out[9])
{
    // cf and ct are the two whites in the Bradford cone space. scaled is diag(cf / ct) times the
    // Bradford matrix, and out is the inverse Bradford matrix times scaled.
    double bi[9], cf[3], ct[3];
    inverse3(MP_Bradford, bi);
    apply(MP_Bradford, from, cf);
    apply(MP_Bradford, to, ct);
    double scaled[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            scaled[i * 3 + j] = MP_Bradford[i * 3 + j] * cf[i] / ct[i];
    // This is the row-major product of the inverse matrix bi and scaled.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i * 3 + j] = bi[i * 3] * scaled[j] + bi[i * 3 + 1] * scaled[3 + j] + bi[i * 3 + 2] * scaled[6 + j];
}

TEST(ColorSpaces, FirstEntryIsPublishedSRGBAtD50)
{
    const float expected[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                               0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float expectedInverse[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                      0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ColorSpacesRGBXYZ[0][i], expected[i]);
        EXPECT_EQ(ColorSpacesXYZRGB[0][i], expectedInverse[i]);
    }
    // Computed from the published primaries, sRGB lands on the same matrix: entry 16 is
    // sRGB at its own white, adapted here to D50 the way the table adapts entries 0..15.
    double m16[9], a[9], m[9];
    for (int i = 0; i < 9; ++i)
        m16[i] = ColorSpacesRGBXYZ[16][i];
    // With D50 as from and D65 as to, a maps D65 colours to D50, and then a times entry 16 should
    // reproduce entry 0.
    bradford(MP_WhiteD50, MP_WhiteD65, a);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i * 3 + j] = a[i * 3] * m16[j] + a[i * 3 + 1] * m16[3 + j] + a[i * 3 + 2] * m16[6 + j];
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(m[i], expected[i], 2e-6) << i;
}

TEST(ColorSpaces, EachMapsItsWhiteAndPrimaries)
{
    // RGB (1, 1, 1) must land on D50 for spaces adapted to D50, and on the space's own white
    // otherwise.
    for (int k = 0; k < MP_COLORSPACES; ++k) {
        const MP_ColorSpaceDefinition& d = MP_ColorSpaceDefinitions[k];
        const double ownWhite[3] = {d.whiteX, d.whiteY, d.whiteZ};
        double m[9];
        for (int i = 0; i < 9; ++i)
            m[i] = ColorSpacesRGBXYZ[k][i];
        const double one[3] = {1, 1, 1};
        double white[3];
        apply(m, one, white);
        const double* target = d.adaptedToD50 ? MP_WhiteD50 : ownWhite;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(white[i], target[i], 1e-5) << d.name << " white " << i;

        // Undo the adaptation, then each primary has its published chromaticity.
        double native[9];
        if (d.adaptedToD50) {
            double a[9];
            // Adapting from D50 back to the space's own white undoes the table's adaptation.
            bradford(ownWhite, MP_WhiteD50, a);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    native[i * 3 + j] = a[i * 3] * m[j] + a[i * 3 + 1] * m[3 + j] + a[i * 3 + 2] * m[6 + j];
        } else {
            for (int i = 0; i < 9; ++i)
                native[i] = m[i];
        }
        const double published[3][2] = {{d.xr, d.yr}, {d.xg, d.yg}, {d.xb, d.yb}};
        for (int c = 0; c < 3; ++c) {
            // Column c of the matrix is primary c in XYZ. Its chromaticity is x = X / (X+Y+Z) and
            // y = Y / (X+Y+Z).
            const double X = native[c], Y = native[3 + c], Z = native[6 + c];
            EXPECT_NEAR(X / (X + Y + Z), published[c][0], 2e-6) << d.name << " primary " << c;
            EXPECT_NEAR(Y / (X + Y + Z), published[c][1], 2e-6) << d.name << " primary " << c;
        }

        // Every inverse is the inverse (entry 0: the published pair agrees to its digits).
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The product of the float pair, taken in double, must be the identity to within
                // 2e-6.
                double s = 0;
                for (int l = 0; l < 3; ++l)
                    s += double(ColorSpacesXYZRGB[k][i * 3 + l]) * ColorSpacesRGBXYZ[k][l * 3 + j];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 2e-6) << d.name;
            }
    }
}

TEST(ColorSpaces, ListOrderNamesTheSpaces)
{
    // The list the RAW options show: the index of a label is the index of its matrix.
    const char* names[MP_COLORSPACES] = {
        "sRGB", "Adobe RGB (1998)", "ProPhoto RGB", "Apple RGB", "Best RGB", "Wide Gamut RGB",
        "ColorMatch RGB", "NTSC RGB", "PAL/SECAM RGB", "Beta RGB", "Bruce RGB", "CIE RGB",
        "Don RGB 4", "ECI RGB", "Ekta Space PS5", "SMPTE-C RGB", "sRGB (D65)", "Adobe RGB (D65)",
        "Apple RGB (D65)", "Bruce RGB (D65)", "PAL/SECAM RGB (D65)", "SMPTE-C RGB (D65)", "NTSC RGB (C)",
        "CIE RGB (E)"};
    // Comparing the names index by index catches any reordering of the definitions.
    for (int k = 0; k < MP_COLORSPACES; ++k)
        EXPECT_STREQ(MP_ColorSpaceDefinitions[k].name, names[k]);
}

std::vector<uint16_t> estimateNoisyPicture(int w, int h, int amplitude)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    // The fixed seed makes every call produce the same sequence, so the weak and strong pictures
    // differ only in amplitude.
    uint32_t s = 12345;
    for (auto& v : p) {
        s = s * 1103515245u + 12345u;
        // The top bits of the generator, taken modulo 2a + 1, give values from 30000 - a to 30000
        // + a. For example, amplitude 100 spans 29900..30100.
        v = uint16_t(30000 + int((s >> 16) % (2 * amplitude + 1)) - amplitude);
    }
    return p;
}

TEST(NoiseEstimate, FlatPictureHasNoNoiseAndNoiseRaisesIt)
{
    std::vector<uint16_t> flat(64 * 48 * 3, 20000);
    // A flat picture must give exactly 0.
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(64, 48, flat.data(), 2), 0.0f);
    const auto weak = estimateNoisyPicture(64, 48, 100);
    const auto strong = estimateNoisyPicture(64, 48, 2000);
    const float a = MP_UI_CalcOptimizeDeNoiseValue(64, 48, weak.data(), 1);
    const float b = MP_UI_CalcOptimizeDeNoiseValue(64, 48, strong.data(), 1);
    EXPECT_GT(a, 0.0f);
    // Twenty times the amplitude must raise the estimate more than tenfold.
    EXPECT_GT(b, 10.0f * a);
}

TEST(NoiseEstimate, WorkedValueOfASinglePeak)
{
    // One channel value 65535 at an interior pixel of a black 5 x 5 picture, step 1:
    // the pixel itself answers 4 * 65535, its 4 edge neighbours 2 * 65535 each and its
    // 4 corners 65535 each: sum 16 * 65535. Normaliser (3 * 6 - 12) * (3 - 2) = 6.
    std::vector<uint16_t> p(5 * 5 * 3, 0);
    p[(2 * 5 + 2) * 3 + 1] = 65535;
    // 16 * 0.33333 * 1.2533141 / 6 is about 1.11404, so the call is expected to return about
    // 11.1404 after the factor of 10.
    const double sigma = 16.0 * 0.33333 * 1.2533141 / 6.0;
    EXPECT_FLOAT_EQ(MP_UI_CalcOptimizeDeNoiseValue(5, 5, p.data(), 1), float(sigma * 10.0));
    // Step values below 1 count as 1.
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(5, 5, p.data(), 0), MP_UI_CalcOptimizeDeNoiseValue(5, 5, p.data(), 1));
}

TEST(NoiseEstimate, TooSmallOrMissingPictureGivesZero)
{
    std::vector<uint16_t> p(4 * 4 * 3, 1000);
    p[(1 * 4 + 1) * 3] = 60000;
    // With a normaliser of 0 the result is 0 even when a peak is present.
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(4, 4, p.data(), 1), 0.0f); // normaliser 0
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(64, 48, nullptr, 1), 0.0f);
}

TEST(NoiseEstimate, SameForEveryThreadCount)
{
    const auto p = estimateNoisyPicture(301, 203, 1500);
    // The ideal thread count is saved and restored so that later tests keep it. The estimate must
    // be bit-identical for 1, 2, 3, 7 and 40 threads.
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const float one = MP_UI_CalcOptimizeDeNoiseValue(301, 203, p.data(), 2);
    for (int n : {2, 3, 7, 40}) {
        MP_UI_SetIdealThreadCount(n);
        EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(301, 203, p.data(), 2), one) << n;
    }
    MP_UI_SetIdealThreadCount(saved);
}

} // namespace
