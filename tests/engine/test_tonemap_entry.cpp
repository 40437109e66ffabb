// The kernel tone-mapping operators run by name through the kernel entry on a
// picture of camera size.

#include "engine/openclmanager.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace {

// Each of the ten kernel operators runs by name on a 4000 by 3000 three-channel 16-bit picture.
// Every run must return 0, map its first and last rows, and leave MP_TMLastPixelVariant() at 2.
TEST(TonemapEntry, EveryKernelOperatorRunsByName)
{
    // The core starts with every ideal thread, no pending cancel request and panorama mode off.
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetPanoramaMode(0);
    const unsigned w = 4000, h = 3000;
    // The samples are interleaved, three per pixel: 4000 * 3000 * 3 = 36,000,000 of them.
    std::vector<uint16_t> src(size_t(w) * h * 3);
    // The picture is a gradient in both directions with channels 4000 apart, wrapped to 16 bits.
    // Pixel (1,0) gets 16, 4016 and 8016; with x up to 3999 the sum passes 65535 and wraps.
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = uint16_t((x * 16 + y * 5 + c * 4000) & 0xFFFF);
    const char* const names[] = {
        "MP_calcPixelTMfattal",      "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanexp",
        "MP_calcPixelTMsigmoid",     "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlin",
        "MP_calcPixelTMgradlum",     "MP_calcPixelTMconstgradlum", "MP_calcPixelTMlummeangrad",
        "MP_calcPixelTMintense",
    };
    for (const char* name : names) {
        MP_Params p;
        // The parameters are zeroed first, so every one not set below is 0.
        memset(&p, 0, sizeof p);
        p.loopstep = 1;
        p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
        p.previewscalingfactor = 1.0f;
        p.p[1][0] = 0.501f;
        p.p[2][0] = 0.25f;
        // p[5] gets six pairs: (0, 1), (0.2, 1) and so on up to (1.0, 1).
        for (int i = 0; i < 6; ++i)
            p.p[5][2 * i] = 0.2f * i, p.p[5][2 * i + 1] = 1.0f;
        p.p[6][1] = 100.0f;
        // Each operator gets a fresh zeroed output, so rows it never wrote stay black and fail the
        // checks below.
        std::vector<uint16_t> dst(src.size(), 0);
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(name, w, h, reinterpret_cast<float*>(src.data()),
                                                              reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1,
                                                              0.0f, 1.0f, true, true),
                  0)
            << name;
        // The driver ran over the whole picture: the first and the last row are
        // mapped (neither left black nor copied).
        for (unsigned y : {0u, h - 1}) {
            const uint16_t* in = &src[size_t(y) * w * 3];
            const uint16_t* out = &dst[size_t(y) * w * 3];
            size_t lit = 0, changed = 0;
            // Of the 3 * 4000 samples in a row, more than 4000 (a third) must be non-zero, and
            // more than a third must differ from the input.
            for (unsigned i = 0; i < w * 3; ++i)
                lit += out[i] != 0, changed += out[i] != in[i];
            EXPECT_GT(lit, size_t(w)) << name << " row " << y;
            EXPECT_GT(changed, size_t(w)) << name << " row " << y;
        }
        EXPECT_EQ(MP_TMLastPixelVariant(), 2) << name;
    }
}

} // namespace
