// Natural cubic splines and the superquadric neighbourhood table.

#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

#include <cstring>

namespace {

// Coefficients of a natural cubic spline through n knots (1-based as written
// on paper; index 0 unused).
struct Spline
{
    int n = 0;
    float x[MP_SPLINE_MAX_POINTS + 1];
    float a[MP_SPLINE_MAX_POINTS + 1];
    float b[MP_SPLINE_MAX_POINTS + 1];
    float c[MP_SPLINE_MAX_POINTS + 1];
    float d[MP_SPLINE_MAX_POINTS + 1];

    // Solves the tridiagonal system of a natural spline by forward elimination and back
    // substitution, then derives b and d for each segment. count must lie in
    // 1..MP_SPLINE_MAX_POINTS, or the fixed arrays overrun. With count 1 every loop is empty and
    // the curve is the constant a[1].
    void build(int count, const float* xs, const float* ys)
    {
        n = count;
        float h[MP_SPLINE_MAX_POINTS + 1];
        float alpha[MP_SPLINE_MAX_POINTS + 1];
        float l[MP_SPLINE_MAX_POINTS + 1];
        float mu[MP_SPLINE_MAX_POINTS + 1];
        float z[MP_SPLINE_MAX_POINTS + 1];
        // Copies the 0-based inputs into the 1-based slots; a holds the knot values.
        for (int i = 1; i <= n; ++i) {
            x[i] = xs[i - 1];
            a[i] = ys[i - 1];
        }
        for (int i = 1; i <= n - 1; ++i)
            h[i] = x[i + 1] - x[i];
        for (int i = 2; i <= n - 1; ++i)
            alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (x[i + 1] - x[i - 1]) + a[i - 1] * h[i]) / (h[i] * h[i - 1]);
        // A zero first row makes c[1] come out 0, the natural left end.
        l[1] = 1.0f;
        mu[1] = 0.0f;
        z[1] = 0.0f;
        for (int i = 2; i <= n - 1; ++i) {
            l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
            // Coinciding knots would make the pivot zero; 0.001 stands in so the division still
            // yields a finite value.
            if (l[i] == 0.0f)
                l[i] = 0.001f;
            mu[i] = h[i] / l[i];
            z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
        }
        // c[n] = 0 is the natural right end, so back substitution starts from it.
        z[n] = 0.0f;
        c[n] = 0.0f;
        for (int j = n - 1; j >= 1; --j) {
            c[j] = z[j] - mu[j] * c[j + 1];
            if (h[j] == 0.0f)
                h[j] = 0.001f;
            b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
            d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
        }
        // With b[n], d[n] and c[n] all zero, evaluating at knot n yields the constant a[n]. Any t
        // at or past the last knot therefore stays flat at the last value.
        b[n] = 0.0f;
        d[n] = 0.0f;
    }

    // Linear scan for the last knot at or left of t, assuming ascending knots. A t left of every
    // knot still gets 1 and so extrapolates the first cubic.
    int segment(float t) const
    {
        int k = 1;
        for (int i = 1; i <= n; ++i)
            if (t >= x[i])
                k = i;
        return k;
    }

    // Horner form of a + b*u + c*u^2 + d*u^3 with u measured from knot k.
    float at(int k, float t) const
    {
        const float u = t - x[k];
        return ((d[k] * u + c[k]) * u + b[k]) * u + a[k];
    }
};

// Six-point curve: the fixed end knots -0.01 and 1.01 replace x1 and x6.
void buildSixPoint(Spline& s, float x2, float x3, float x4, float x5, const float* ys)
{
    const float xs[6] = {-0.01f, x2, x3, x4, x5, 1.01f};
    s.build(6, xs, ys);
}

} // namespace

// x1 and x6 are ignored because the end knots are fixed at -0.01 and 1.01. When all six y values
// are equal, y1 is returned without building the spline. clamp nonzero limits the result to 0..1.
float MP_cubicSpline(int clamp, float t, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    buildSixPoint(s, x2, x3, x4, x5, ys);
    const float v = s.at(s.segment(t), t);
    return clamp ? MP_clamp(v, 0.0f, 1.0f) : v;
}

void MP_cubicSplineTable(int from, int to, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    buildSixPoint(s, x2, x3, x4, x5, ys);
    // Entry i holds the curve at t = i * step; for example index 32768 gives t of about 0.50001.
    // Only [from, to) is written, so callers can fill the table in parts.
    const float step = 1.525902e-05f;
    for (int i = from; i < to; ++i) {
        const float t = float(i) * step;
        table[i] = MP_clamp(s.at(s.segment(t), t), 0.0f, 1.0f);
    }
}

void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    Spline s;
    buildSixPoint(s, x2, x3, x4, x5, ys);
    // Slot 0 is a sentinel segment left of every knot, at x = -0.02 with all coefficients zero;
    // slots 1..6 copy the built spline.
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
    params->xp[0] = -0.02f;
    for (int k = 1; k <= 6; ++k) {
        params->a[k] = s.a[k];
        params->b[k] = s.b[k];
        params->c[k] = s.c[k];
        params->d[k] = s.d[k];
        params->xp[k] = s.x[k];
    }
}

int MP_CubicNPtSplineTable(int steps, float* out, int n, const float* xs, const float* ys, float t0, float t1)
{
    if (n < 1 || n > MP_SPLINE_MAX_POINTS || !out || !xs || !ys)
        return -1;
    // A negative step count writes nothing yet still returns 0.
    if (steps < 0)
        return 0;
    Spline s;
    s.build(n, xs, ys);
    // With steps 0, dt is not finite, but the loop runs only once, writing out[0] at t0 before t
    // changes. out must hold steps + 1 values.
    const float dt = (1.0f / float(steps)) * (t1 - t0);
    float t = t0;
    int k = 1;
    for (int j = 0; j <= steps; ++j) {
        // The segment index only moves forward, so this walk assumes t rises, that is t1 >= t0.
        while (k < n && t >= s.x[k + 1])
            ++k;
        // Negative overshoot of the cubic is cut to 0; there is no upper limit.
        out[j] = MP_max(0.0f, s.at(k, t));
        t += dt;
    }
    return 0;
}

// Fills a table of row widths for a superquadric kernel, mirrored around index
// MP_MAX_KERNEL_HEIGHT. Each width is radius * (1 - (dy/r)^(2/e))^(e/2), truncated and made odd.
// For example, with e = 2 and radius 4, row 0 gets 4, raised to 5, and row 4 gets 0, raised to 1.
void MP_setKernelSuperquadricTable(int radius, MP_Params* params)
{
    memset(params->lx, 0, sizeof(params->lx));
    // Radii above the table height leave every width zero and report MP_MAX_KERNEL_HEIGHT + 1 as
    // the largest width.
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    const float r = float(MP_imax(radius, 1));
    int16_t largest = 0;
    for (int dy = 0; dy <= radius; ++dy) {
        // r is at least 1, so radius 0 divides by 1 and gives a single row of width 1.
        const float w = MP_pow(1.0f - MP_pow(float(dy) / r, 2.0f / e), e / 2.0f) * float(radius);
        int h = int(w);
        // Raising even widths by one keeps each row symmetric about its centre pixel.
        if ((h & 1) == 0)
            h += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + dy] = int16_t(h);
        params->lx[MP_MAX_KERNEL_HEIGHT - dy] = int16_t(h);
        if (h > largest)
            largest = int16_t(h);
    }
    // The widest row is the width at dy = 0 unless rounding makes another row wider; callers get
    // it from lx_max.
    params->lx_max = largest;
}
