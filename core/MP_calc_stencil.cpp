// Clone-stamp functions of the core.

#include "core/MP_calc_stencil.h"

#include <cmath>

// Filled by MP_StencilSetupTables, with cell (i, j, k) at i x 1024 + j x 32 + k; static storage
// leaves it all zero before that call.
int MP_stencil_rgb[32 * 32 * 32];

void MP_StencilSetupTables()
{
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            for (int k = 0; k < 32; ++k) {
                const float a = float(i) / 32.0f, b = float(j) / 32.0f, c = float(k) / 32.0f;
                // The 0.001 keeps cell 0,0,0 from dividing by zero, so it packs to 0. Cell
                // 16,16,16 gives n ≈ 1.153 and channels int(147.05) = 147, packed 0x939393.
                const float n = 1.0f / (sqrtf(a * a + b * b + c * c) + 0.001f);
                MP_stencil_rgb[i * 1024 + j * 32 + k] =
                    (int(n * a * 255.0f) << 16) + int(n * b * 255.0f) * 256 + int(n * c * 255.0f);
            }
        }
    }
}
