// Neighbourhood weighting operators that run on the calling thread: luminance
// entropy, colour mix, gradient and luminance distance over the window of the
// general task. Each neighbour counts by its spatial weight divided by its
// luminance difference to the centre plus 0.001, so that neighbours of like
// brightness dominate the weighted mean. No kernel row names these operators.

#include "core/MP_calc_hdr.h"
#include "core/MP_calc_hdr_detail.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kCloseness = 0.001f;

// The slots every one of them reads, the radius and the loop step.
struct NeighbourFrame
{
    int radius;
    int step;
    float weight;
    float daynight;
    float bilateralpower;
    float lumr, lumg, lumb;

    static NeighbourFrame decode(const MP_Params& p)
    {
        NeighbourFrame f;
        MP_HDRDetailRadius(&p, &f.radius, &f.step);
        f.weight = MP_pow(2.0f * p.p[2][0], HDR_WEIGHT_POWER);
        f.daynight = p.p[3][0];
        f.bilateralpower = (1.0f - p.p[1][0]) * 1.99f + 0.001f;
        f.lumr = p.lumr;
        f.lumg = p.lumg;
        f.lumb = p.lumb;
        return f;
    }
    float luminance(const uint16_t* s) const
    {
        return (float(s[0]) * lumr + float(s[1]) * lumg + float(s[2]) * lumb) / 65535.0f;
    }
    float dayNight(float l0) const { return 1.0f - MP_fabs(daynight - l0); }
};

// Weight of a window neighbour of luminance l1 at offset (kx, ky) for a centre of
// luminance l0: exp(-(kx^2 + ky^2) / K^2) / (|l0 - l1| + 0.001), the spatial factor
// worked out once per offset.
class GaussianCloseness
{
public:
    explicit GaussianCloseness(int radius) : m_radius(radius), m_side(size_t(2 * radius + 1)), m_spatial(m_side * m_side)
    {
        const float k2 = float(radius * radius);
        for (int ky = -radius; ky <= radius; ++ky)
            for (int kx = -radius; kx <= radius; ++kx)
                m_spatial[index(kx, ky)] = std::exp(-float(kx * kx + ky * ky) / k2);
    }
    float operator()(float l0, float l1, int kx, int ky) const
    {
        return m_spatial[index(kx, ky)] / (MP_fabs(l0 - l1) + kCloseness);
    }

private:
    size_t index(int kx, int ky) const { return size_t(ky + m_radius) * m_side + size_t(kx + m_radius); }
    int m_radius;
    size_t m_side;
    std::vector<float> m_spatial;
};

// Every pixel row by row on this thread, `value(x, y)` clamped to 0..1 and stored;
// a progress report every 100000 / (height + 1) rows.
template <typename Value>
void weighRows(int width, int height, uint16_t* dst, Value value)
{
    const int cadence = MP_imax(1, 100000 / (height + 1));
    for (int y = 0; y < height; ++y) {
        if (y % cadence == 0)
            C_AddMessage(_category, float(y) / float(height) * _progressdelta + _progressstart);
        uint16_t* d = dst + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            d[x] = MP_HDRStoreWeight(MP_clamp(value(x, y), 0.0f, 1.0f));
    }
}

// Luminance plane of the picture in the scratch buffer; null when it cannot be had.
float* luminancePlane(int width, int height, const uint16_t* src, const NeighbourFrame& f)
{
    const uint64_t bytes = MP_PlaneBytes(width, height, int(sizeof(float)));
    auto* plane = bytes ? static_cast<float*>(MP_UpdateBuffer(bytes)) : nullptr;
    if (!plane)
        return nullptr;
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        plane[i] = f.luminance(src + 3 * i);
    return plane;
}

} // namespace

int MP_calcPixelHDRentropy(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const NeighbourFrame f = NeighbourFrame::decode(*params);
    const float* l = luminancePlane(width, height, static_cast<const uint16_t*>(src), f);
    if (!l)
        return -1;
    const GaussianCloseness near(f.radius);
    weighRows(width, height, static_cast<uint16_t*>(dst), [&](int x, int y) {
        const float l0 = l[size_t(y) * size_t(width) + size_t(x)];
        float e = 0.0f, den = 0.0f;
        MP_HDRForWindow(width, height, f.radius, params, x, y, f.step, [&](size_t i, int kx, int ky) {
            const float l1 = l[i];
            const float n = near(l0, l1, kx, ky);
            e += -n * l1 * MP_log2(0.999f * l1 + 0.001f);
            den += n;
        });
        return f.dayNight(l0) * e / den * f.weight;
    });
    return 0;
}

int MP_calcPixelHDRrgrbgb(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const NeighbourFrame f = NeighbourFrame::decode(*params);
    const auto* s = static_cast<const uint16_t*>(src);
    const GaussianCloseness near(f.radius);
    weighRows(width, height, static_cast<uint16_t*>(dst), [&](int x, int y) {
        const float l0 = f.luminance(s + 3 * (size_t(y) * size_t(width) + size_t(x)));
        float num = 0.0f, den = 0.0f;
        MP_HDRForWindow(width, height, f.radius, params, x, y, f.step, [&](size_t i, int kx, int ky) {
            const uint16_t* n = s + 3 * i;
            const float r = float(n[0]) / 65535.0f, g = float(n[1]) / 65535.0f, b = float(n[2]) / 65535.0f;
            const float p = near(l0, f.luminance(n), kx, ky);
            const float u = MP_pow(MP_fabs(r - g) * f.lumb + MP_fabs(r - b) * f.lumg + MP_fabs(g - b) * f.lumr,
                                   f.bilateralpower);
            num += u * p;
            den += p;
        });
        return f.dayNight(l0) * num / den * f.weight;
    });
    return 0;
}

int MP_calcPixelHDRgradient(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const NeighbourFrame f = NeighbourFrame::decode(*params);
    const auto* s = static_cast<const uint16_t*>(src);
    const GaussianCloseness near(f.radius);
    weighRows(width, height, static_cast<uint16_t*>(dst), [&](int x, int y) {
        const uint16_t* c = s + 3 * (size_t(y) * size_t(width) + size_t(x));
        const float l0 = f.luminance(c);
        const float r0 = float(c[0]) / 65535.0f, g0 = float(c[1]) / 65535.0f, b0 = float(c[2]) / 65535.0f;
        float dr = 0.0f, dg = 0.0f, db = 0.0f, den = 0.0f;
        MP_HDRForWindow(width, height, f.radius, params, x, y, f.step, [&](size_t i, int kx, int ky) {
            const uint16_t* n = s + 3 * i;
            const float p = near(l0, f.luminance(n), kx, ky);
            dr += MP_fabs(float(n[0]) / 65535.0f - r0) * p;
            dg += MP_fabs(float(n[1]) / 65535.0f - g0) * p;
            db += MP_fabs(float(n[2]) / 65535.0f - b0) * p;
            den += p;
        });
        const float gradient = dr / den * f.lumr + dg / den * f.lumg + db / den * f.lumb;
        return f.dayNight(l0) * gradient * f.weight;
    });
    return 0;
}

int MP_calcPixelHDRdistance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const NeighbourFrame f = NeighbourFrame::decode(*params);
    const float* l = luminancePlane(width, height, static_cast<const uint16_t*>(src), f);
    if (!l)
        return -1;
    // This operator bends its curve the other way round: 1.99 p + 0.001.
    const float power = 1.99f * params->p[1][0] + 0.001f;
    for (int i = 0; i < 65536; ++i) {
        const float v = float(i) * 1.52590219e-05f;
        MP_temp_table[i] = i == 0 ? 0.0f : v * MP_pow(1.0f - v, power);
    }
    MP_HDRFillLocalexp(f.radius);
    weighRows(width, height, static_cast<uint16_t*>(dst), [&](int x, int y) {
        const float l0 = l[size_t(y) * size_t(width) + size_t(x)];
        float num = 0.0f, den = 0.0f;
        MP_HDRForWindow(width, height, f.radius, params, x, y, f.step, [&](size_t i, int kx, int ky) {
            const float l1 = l[i];
            const float s = localexp[MP_MAX_KERNEL_HEIGHT + ky][MP_MAX_KERNEL_HEIGHT + kx] /
                            (MP_fabs(l0 - l1) + kCloseness);
            // Luminance weights summing to more than 1 stay inside the table.
            num += s * MP_temp_table[MP_imin(65535, int(l1 * 65535.0f))];
            den += s;
        });
        return f.dayNight(l0) * (num / den) * f.weight;
    });
    return 0;
}
