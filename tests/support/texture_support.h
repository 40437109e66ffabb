#pragma once
// A smooth random texture for pictures made by the tests: two octaves of bilinear
// value noise, sampled anywhere, so that shifted, turned or zoomed views of one scene
// can be rendered exactly.

#include <cmath>
#include <cstdint>
#include <vector>

struct Texture
{
    int cells = 64;
    std::vector<float> coarse, fine;
    explicit Texture(uint32_t seed = 7)
    {
        coarse.resize(size_t(cells) * cells);
        fine.resize(size_t(cells * 3) * (cells * 3));
        uint32_t s = seed;
        for (auto* g : {&coarse, &fine})
            for (float& v : *g) {
                s = s * 1664525u + 1013904223u;
                v = float(s >> 8) / float(1u << 24);
            }
    }
    static float noise(const std::vector<float>& g, int n, float x, float y)
    {
        x = std::fmod(std::fmod(x, float(n)) + float(n), float(n));
        y = std::fmod(std::fmod(y, float(n)) + float(n), float(n));
        const int x0 = int(x), y0 = int(y), x1 = (x0 + 1) % n, y1 = (y0 + 1) % n;
        const float fx = x - float(x0), fy = y - float(y0);
        const float a = g[size_t(y0) * n + x0] * (1 - fx) + g[size_t(y0) * n + x1] * fx;
        const float b = g[size_t(y1) * n + x0] * (1 - fx) + g[size_t(y1) * n + x1] * fx;
        return a * (1 - fy) + b * fy;
    }
    float at(float x, float y) const
    {
        return 0.65f * noise(coarse, cells, x / 24.0f + 3.0f, y / 24.0f + 5.0f) +
               0.35f * noise(fine, cells * 3, x / 8.0f + 1.0f, y / 8.0f + 2.0f);
    }
};
