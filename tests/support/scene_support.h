#pragma once
// A textured grey RGB48 scene (the same in every exposure of a series) scaled by
// gain, with an optional bright square (squareX < 0: none) for the ghost tests.

#include <algorithm>
#include <cstdint>
#include <vector>

inline std::vector<uint16_t> scene(int w, int h, int squareX, int squareY, int side, float gain)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool square = squareX >= 0 && x >= squareX && x < squareX + side && y >= squareY &&
                                y < squareY + side;
            float v = square ? 0.95f : 0.12f + 0.5f * float(((x / 8) * 7 + (y / 8) * 13) % 17) / 17.0f;
            v = std::min(1.0f, v * gain);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(v * 65535.0f);
        }
    return p;
}
