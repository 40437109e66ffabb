// Zoom and resampling of the computation core.

#include "core/MP_calc.h"

#include <cmath>
#include <cstdio>

int MP_izoomtable[65536];

void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.1415927f;
    for (int i = 0; i < 65536; ++i) {
        const float a = float(i) / 65535.0f;
        const float b = a - 0.5f;
        const float m = 2.0f * fabsf(b);
        const float s = MP_sign(b);
        float v;
        switch (type) {
        case 1: v = a; break;
        case 2: v = (s * sqrtf(m) + 1.0f) * 0.5f; break;
        case 3: v = (s * powf(m, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (1.0f + sinf(b * pi)) * 0.5f; break;
        case 5: v = (1.0f + sinf(s * sqrtf(m) * 0.5f * pi)) * 0.5f; break;
        case 6: v = (1.0f + sinf(s * powf(m, 0.333f) * 0.5f * pi)) * 0.5f; break;
        default: v = 0.0f; break;
        }
        MP_izoomtable[i] = int(MP_clamp(v, 0.0f, 1.0f) * 16384.0f);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
