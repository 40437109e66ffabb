// The masked HD luminance sharpening on the merged house: textured areas get
// sharper, the flat sky stays; the optimiser's sharpness entry now changes the
// picture.

#include "driver_check.h"
#include "postprocessing_support.h"

#include <algorithm>
#include <cmath>

namespace {

// Gradient energy (sum of absolute luminance differences to the right and
// below) and mean luminance of the 16 x 16 blocks of a picture.
struct HmBlock
{
    double mean, energy;
};
std::vector<HmBlock> hmBlocks(const std::vector<unsigned short>& p, int w, int h)
{
    const auto lum = [&](int x, int y) {
        const unsigned short* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
        return 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
    };
    std::vector<HmBlock> blocks;
    for (int by = 0; by + 17 <= h; by += 16)
        for (int bx = 0; bx + 17 <= w; bx += 16) {
            double s = 0.0, e = 0.0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    const double l = lum(x, y);
                    s += l;
                    e += std::fabs(lum(x + 1, y) - l) + std::fabs(lum(x, y + 1) - l);
                }
            blocks.push_back({s / 256.0, e});
        }
    return blocks;
}

} // namespace

// At its catalogue defaults the masked sharpening raises the gradient energy
// of the textured blocks and moves the flattest bright blocks (the sky) by a
// few levels at most.
TEST_F(PostProcessingTest, MaskedSharpeningRaisesTextureAndKeepsTheSky)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    MP_Params params = drivercheck::BaseParams();
    const float sliders[7] = {0.5f, 0.223f, 0.5f, 0.1f, 0.5f, 0.0f, 0.0f};
    for (int k = 0; k < 7; ++k)
        params.p[k][0] = sliders[k];
    for (int k = 0; k < 6; ++k) {
        params.p[7][2 * k] = 0.2f * float(k);
        params.p[7][2 * k + 1] = 1.0f;
    }
    params.p[8][1] = 100.0f;
    std::vector<unsigned short> out(merged.size());
    ASSERT_EQ(MP_FindKernelDriver("MP_calcPixelMaskHDLumSharpen")(w, h, const_cast<unsigned short*>(merged.data()),
                                                                  out.data(), 6, 6, &params),
              0);

    const std::vector<HmBlock> before = hmBlocks(merged, w, h), after = hmBlocks(out, w, h);
    std::vector<double> energies;
    for (const HmBlock& b : before)
        energies.push_back(b.energy);
    std::sort(energies.begin(), energies.end());
    const double textured = energies[energies.size() * 3 / 4], flat = energies[energies.size() / 20];
    double gain = 0.0, worstFlatShift = 0.0;
    int texturedBlocks = 0, flatBlocks = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].energy >= textured) {
            gain += after[i].energy / before[i].energy;
            ++texturedBlocks;
        }
        if (before[i].energy <= flat && before[i].mean > 32768.0) {
            worstFlatShift = std::max(worstFlatShift, std::fabs(after[i].mean - before[i].mean));
            ++flatBlocks;
        }
    }
    ASSERT_GT(texturedBlocks, 0);
    ASSERT_GT(flatBlocks, 0);
    EXPECT_GT(gain / texturedBlocks, 1.1);
    EXPECT_LT(worstFlatShift, 3.0 * 257.0);
}

// The optimiser's sharpness entry runs the masked sharpening in pass 2: on the
// merged house it now changes the picture.
TEST_F(PostProcessingTest, OptimiserSharpnessChangesTheMergedHouse)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    for (int k = 0; k < 5; ++k)
        p.optimizer[k].bOn = k == SPostProcessingPanelSettings::eSharpen;
    CPostProcessing pp;
    pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
    std::vector<unsigned short> buffer = merged;
    pp.ProcessOptimizerPass2(unsigned(w), unsigned(h), false, buffer.data(), QSize(w, h));
    EXPECT_NE(buffer, merged);
}
