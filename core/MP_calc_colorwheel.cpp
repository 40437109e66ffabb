// The colour wheel: an HSV circle with a white centre and a black rim.

#include "core/MP_calc_colorwheel.h"

#include <cmath>

void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y)
{
    const float dx = (x - 0.5f) * 2.0f;
    const float dy = (y - 0.5f) * 2.0f;
    const float r = sqrtf(dx * dx + dy * dy);
    const float v = 1.0f - r;
    float R = 0.0f, G = 0.0f, B = 0.0f;
    if (v >= 0.0f) {
        float h = float(atan2(double(dy), double(dx))) * 180.0f / 3.1415927f + 90.0f;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float s = r;
        if (r == 0.0f) {
            R = G = B = v;
        } else {
            const int i = int(floorf(h / 60.0f));
            const float f = h / 60.0f - float(i);
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - s * f);
            const float t = v * (1.0f - s * (1.0f - f));
            switch (i) {
            case 0: R = v; G = t; B = p; break;
            case 1: R = q; G = v; B = p; break;
            case 2: R = p; G = v; B = t; break;
            case 3: R = p; G = q; B = v; break;
            case 4: R = t; G = p; B = v; break;
            case 5: R = v; G = p; B = q; break;
            default: break;
            }
        }
    }
    *red = R;
    *green = G;
    *blue = B;
}
