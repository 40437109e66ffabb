#pragma once
// A real photograph smeared along a short horizontal line, for the effects
// that reduce camera shake or motion blur: every fourth pixel of
// ../shared/testdata/merianos-oldhouse/OldHouse2.jpg, each channel the mean of
// the 2 half + 1 pixels around it in its row (the border pixel repeated).

#include "core/MP_calc_convert.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// False (nothing filled) when the test pictures are not there.
inline bool LoadHorizontallyBlurredPhotograph(int half, std::vector<uint16_t>& blurred, int& w, int& h)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    if (!bitmap)
        return false;
    const int fw = int(FreeImage_GetWidth(bitmap)), fh = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> full(size_t(fw) * fh * 3);
    MP_own_FreeImage_frombitmap(fw, fh, bitmap, int(FreeImage_GetPitch(bitmap)), full.data());
    FreeImage_Unload(bitmap);
    w = fw / 4, h = fh / 4;
    blurred.assign(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int i = -half; i <= half; ++i)
                    sum += full[(size_t(4 * y) * fw + size_t(4 * std::min(std::max(x + i, 0), w - 1))) * 3 + c];
                blurred[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / (2 * half + 1));
            }
    return true;
}
