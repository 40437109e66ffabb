// The tables of the power on the lanes.

#include "core/MP_calc_maskedpixel_lanes.h"

#include <cmath>
#include <cstdlib>

const MP_PowTables* MP_GetPowTables()
{
    // Filled once and kept for the process (half a megabyte).
    static MP_PowTables* const tables = [] {
        auto* t = static_cast<MP_PowTables*>(malloc(sizeof(MP_PowTables)));
        if (!t)
            return t;
        t->ln[0] = 0.0;
        for (int c = 1; c < 65536; ++c)
            t->ln[c] = std::log(double(float(c) * MP_UNIT));
        for (int j = 0; j < 32; ++j)
            t->exp2[j] = std::exp2(double(j) / 32.0);
        return t;
    }();
    return tables;
}
