#pragma once
// Set-up shared by the effect driver tests: the core started once, panorama
// and adaptive luminance off for each test, all cores again after it; and a
// driver of the kernel table run into a second buffer with its layer group at
// the normal mode.

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <vector>

class EffectDriverTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    // The modes are the core's own settings: no test hands them on to the next.
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
};

// Runs `kernel` on a copy of `p` with the layer slot at normal mode and
// `opacity` % (100: the reduced path unless the block has a mask), src into a
// second buffer; expects status 0.
inline std::vector<uint16_t> RunNormalLayer(const char* kernel, MP_Params p, int layerSlot,
                                            const std::vector<uint16_t>& src, int w, int h, float opacity = 100.0f)
{
    p.p[layerSlot][0] = 0.0f;
    p.p[layerSlot][1] = opacity;
    const drivercheck::Driver d{kernel, layerSlot, layerSlot + 1, nullptr};
    int status = -9;
    std::vector<uint16_t> out = drivercheck::Run(d, p, src, w, h, false, &status);
    EXPECT_EQ(status, 0) << kernel;
    return out;
}
