// "Details restaurieren" in the real chain on the merged house: the run hands
// it the picture before the chain, so alone it gives the picture back, and
// after a strong banding denoise it brings the luminance of the regions that
// still vary closer to the chain's input.

#include "postprocessing_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A chain of the banding denoise (radius 50 px, full strength) and, when asked,
// the detail recovery (radius 50 px, full strength), mask curves at 1.
CPostProcessing recoverChain(bool withRecovery)
{
    CPostProcessing pp;
    SOperator denoise = makeOperator("MP_calcPixelDeNoiseBanding", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    denoise.groups[0].values[0] = 0.1f;
    denoise.groups[1].values[0] = 1.0f;
    SOperator recover = makeOperator("MP_calcPixelDeNoiseRecover", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    recover.groups[0].values[0] = 1.0f;
    recover.groups[1].values[0] = 1.0f;
    for (SOperator* op : {&denoise, &recover})
        for (int k = 0; k < 6; ++k) {
            op->groups[2].values[2 * k] = 0.2f * float(k);
            op->groups[2].values[2 * k + 1] = 1.0f;
        }
    pp.Operators() = {denoise};
    if (withRecovery)
        pp.Operators().push_back(recover);
    return pp;
}

std::vector<float> recoverLuminance(const std::vector<unsigned short>& p)
{
    std::vector<float> L(p.size() / 3);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = 0.299f * p[3 * i] + 0.587f * p[3 * i + 1] + 0.114f * p[3 * i + 2];
    return L;
}

} // namespace

TEST_F(PostProcessingTest, DetailRecoveryPullsTheDenoisedHouseBackTowardItsInput)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());

    // Alone, the recovery gets the unprocessed copy as its source: the picture
    // comes back up to the truncation of its write-back.
    {
        CPostProcessing pp = recoverChain(true);
        pp.Operators().erase(pp.Operators().begin());
        const auto out = RunChainOnPicture(pp, merged, w, h);
        int worst = 0;
        for (size_t i = 0; i < out.size(); ++i)
            worst = std::max(worst, std::abs(int(out[i]) - int(merged[i])));
        EXPECT_LE(worst, 1);
    }

    CPostProcessing denoiseOnly = recoverChain(false), both = recoverChain(true);
    const auto denoised = RunChainOnPicture(denoiseOnly, merged, w, h);
    const auto recovered = RunChainOnPicture(both, merged, w, h);
    ASSERT_NE(denoised, merged);
    ASSERT_NE(recovered, denoised);

    // Blocks of 16 x 16 whose denoised luminance still varies (spread above the
    // median block's): the mean distance of their luminance to the input's.
    const auto in = recoverLuminance(merged), den = recoverLuminance(denoised), rec = recoverLuminance(recovered);
    struct Block
    {
        float spread;
        double before, after;
    };
    std::vector<Block> blocks;
    for (int by = 0; by + 16 <= h; by += 16)
        for (int bx = 0; bx + 16 <= w; bx += 16) {
            float lo = 1e9f, hi = -1e9f;
            double before = 0.0, after = 0.0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    const size_t i = size_t(y) * size_t(w) + size_t(x);
                    lo = std::min(lo, den[i]);
                    hi = std::max(hi, den[i]);
                    before += std::fabs(den[i] - in[i]);
                    after += std::fabs(rec[i] - in[i]);
                }
            blocks.push_back({hi - lo, before, after});
        }
    std::vector<float> spreads;
    for (const Block& b : blocks)
        spreads.push_back(b.spread);
    std::nth_element(spreads.begin(), spreads.begin() + long(spreads.size() / 2), spreads.end());
    const float median = spreads[spreads.size() / 2];
    double before = 0.0, after = 0.0;
    for (const Block& b : blocks)
        if (b.spread > median) {
            before += b.before;
            after += b.after;
        }
    ASSERT_GT(before, 0.0);
    EXPECT_LT(after, 0.9 * before);
}
