#pragma once
// The tone-mapping chain that the processing and road benchmarks run: mean-log tone
// mapping with a rising curve, as one operator.

#include "engine/postprocessing.h"

inline CPostProcessing& toneMappingChain()
{
    static CPostProcessing pp;
    if (pp.Operators().empty()) {
        SOperator tm;
        tm.SetKernel("MP_calcPixelTMmeanlog");
        const int kinds[8] = {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
        for (int k : kinds) {
            SParameter g;
            g.type = k;
            tm.groups.push_back(g);
        }
        tm.groups[0].values[0] = 0.2f;
        tm.groups[1].values[0] = 0.501f;
        tm.groups[2].values[0] = 0.25f;
        for (int k = 0; k < 6; ++k) {
            tm.groups[5].values[2 * k] = 0.2f * float(k);
            tm.groups[5].values[2 * k + 1] = 1.0f;
        }
        tm.groups[6].values[1] = 100.0f;
        pp.Operators().push_back(tm);
    }
    return pp;
}
