// The position picker's box over a real merge: the three brackets of the old house
// merged at preview size, drawn as the box of a spline parameter (the picture mapped
// through an S curve, the gradient bar, the diagonal and the curve) and of a position
// parameter (the picture with grid and crosshair), each compared with its reference
// picture in tests/engine/pictures. LUMENTIS_WRITE_GOLDEN=1 writes the references
// anew (to be checked by eye before they are committed).

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"

#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kHouseBoxW = 262, kHouseBoxH = 196;

std::string houseBoxReference(const char* name) { return std::string(LUMENTIS_TEST_PICTURES) + "/" + name; }

// The box picture as 8-bit RGB, rows top down; empty when the file cannot be read.
std::vector<uint8_t> readHouseBox(const std::string& path)
{
    FIBITMAP* b = FreeImage_Load(FIF_PNG, path.c_str(), 0);
    if (!b)
        return {};
    std::vector<uint8_t> rgb;
    if (FreeImage_GetWidth(b) == unsigned(kHouseBoxW) && FreeImage_GetHeight(b) == unsigned(kHouseBoxH) &&
        FreeImage_GetBPP(b) == 24) {
        rgb.resize(size_t(kHouseBoxW) * kHouseBoxH * 3);
        for (int y = 0; y < kHouseBoxH; ++y) {
            const uint8_t* row = FreeImage_GetScanLine(b, kHouseBoxH - 1 - y);
            for (int x = 0; x < kHouseBoxW; ++x)
                for (int c = 0; c < 3; ++c)
                    rgb[(size_t(y) * kHouseBoxW + x) * 3 + c] = row[x * 3 + (2 - c)]; // BGR in memory
        }
    }
    FreeImage_Unload(b);
    return rgb;
}

bool writeHouseBox(const std::string& path, const std::vector<uint32_t>& argb)
{
    FIBITMAP* b = FreeImage_Allocate(kHouseBoxW, kHouseBoxH, 24);
    if (!b)
        return false;
    for (int y = 0; y < kHouseBoxH; ++y) {
        uint8_t* row = FreeImage_GetScanLine(b, kHouseBoxH - 1 - y);
        for (int x = 0; x < kHouseBoxW; ++x) {
            const uint32_t v = argb[size_t(y) * kHouseBoxW + x];
            row[x * 3 + 0] = uint8_t(v);
            row[x * 3 + 1] = uint8_t(v >> 8);
            row[x * 3 + 2] = uint8_t(v >> 16);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, path.c_str(), 0);
    FreeImage_Unload(b);
    return ok;
}

// Compares the drawn box with its reference: every channel within 2 levels (the
// merge's floating-point sums may round differently between builds).
void expectHouseBox(const std::vector<uint32_t>& argb, const char* name)
{
    const std::string path = houseBoxReference(name);
    if (std::getenv("LUMENTIS_WRITE_GOLDEN")) {
        ASSERT_TRUE(writeHouseBox(path, argb)) << path;
        return;
    }
    const std::vector<uint8_t> reference = readHouseBox(path);
    ASSERT_FALSE(reference.empty()) << "reference picture missing: " << path;
    int worst = 0, differing = 0;
    for (size_t i = 0; i < argb.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const int got = int((argb[i] >> (16 - 8 * c)) & 0xFF);
            const int d = std::abs(got - int(reference[i * 3 + c]));
            worst = std::max(worst, d);
            differing += d != 0;
        }
    EXPECT_LE(worst, 2) << name << ": " << differing << " channel values differ";
    for (uint32_t v : argb)
        ASSERT_EQ(v >> 24, 0xFFu) << "opaque";
}

TEST(PositionBoxHouse, MatchesTheReferencePictures)
{
    StartCoreOnce();
    HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;
    SetPlainMergeModes();
    IExposure::SetPreviewSwitch(true);
    CExposureSeries s;
    QVector<SExposure> files;
    for (int i = 1; i <= 3; ++i)
        files.append(SExposure{QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i),
                               nullptr, -1.0f});
    s.AddSeries(files);
    g_pRAWDevelopment = nullptr;
    ASSERT_NE(s.m_pBufferPrev, nullptr) << "loading ends in a merge";

    float lum[3];
    MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    MP_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f);
    std::vector<uint32_t> box(size_t(kHouseBoxW) * kHouseBoxH);
    // An S curve over the picture, red channel (quadratic bar of channel 5), with the diagonal.
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.12f, 0.4f, 0.36f, 0.6f, 0.66f, 0.8f, 0.9f, 1.0f, 1.0f};
    ASSERT_EQ(MP_UI_positionBox(s.m_iWidthPrev, s.m_iHeightPrev, s.m_pBufferPrev, kHouseBoxW, kHouseBoxH, box.data(),
                                curve, 0x2E00, 0x2E00, 0x2E00, 0, 1, 0, 0, 0, 1, 0, 0, 5, 1),
              0);
    expectHouseBox(box, "positionbox_house_spline.png");
    // A position over the picture with grid and crosshair.
    const float position[12] = {0.62f, 0.4f};
    ASSERT_EQ(MP_UI_positionBox(s.m_iWidthPrev, s.m_iHeightPrev, s.m_pBufferPrev, kHouseBoxW, kHouseBoxH, box.data(),
                                position, 0x2E00, 0x2E00, 0x2E00, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0),
              0);
    expectHouseBox(box, "positionbox_house_position.png");
    MP_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
}

} // namespace
