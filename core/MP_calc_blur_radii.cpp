// Radius rules of the box blurs.

#include "core/MP_calc_blur_radii.h"

#include "core/MP_calc_tables.h"

namespace MP_blur {

namespace {

// More passes than this are not run (a parameter block can ask for any count).
constexpr int kMaxPasses = 65536;

Radii limitToWidth(Radii radii, int W)
{
    for (int& r : radii)
        r = MP_imin(r, W - 1);
    return radii;
}

// Up to P passes of `share` while K lasts, the last one taking the rest;
// passes with nothing left are dropped.
Radii shareOut(int K, int P, int share, int W)
{
    Radii radii;
    int remaining = K;
    for (int i = 0; i < MP_imin(P, kMaxPasses); ++i) {
        int r;
        if (share <= remaining) {
            r = share;
            remaining -= share;
        } else {
            r = remaining;
            remaining = 0;
        }
        if (r > 0)
            radii.push_back(r);
    }
    return limitToWidth(radii, W);
}

} // namespace

Radii equalRadii(int K, int P, int W)
{
    if (P < 1 || K / P <= 0)
        return {};
    return limitToWidth(Radii(size_t(MP_imin(P, kMaxPasses)), K / P), W);
}

Radii roundedUpShareRadii(int K, int P, int W) { return P < 1 ? Radii{} : shareOut(K, P, (K + P - 1) / P, W); }

Radii plusOneShareRadii(int K, int P, int W) { return P < 1 ? Radii{} : shareOut(K, P, (K + 1) / P, W); }

int paramBlockInt(float v)
{
    if (!(v > -1.0e9f))
        return v != v ? 0 : -1000000000;
    return v < 1.0e9f ? int(v) : 1000000000;
}

Radii paramBlockRadii(const MP_Params* params, int W)
{
    const float K = params->p[0][0];
    const float P = params->p[1][0];
    if (!(P >= 1.0f))
        return {};
    const int r = paramBlockInt(K / P);
    if (r <= 0)
        return {};
    return limitToWidth(Radii(size_t(MP_imin(paramBlockInt(P), kMaxPasses)), r), W);
}

} // namespace MP_blur
