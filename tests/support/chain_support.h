#pragma once
// The chain the road tests run on the photographs: mean-log tone mapping, the
// merge's sharpen and a gradation curve.

#include "engine/postprocessing.h"

#include <initializer_list>
#include <memory>

// Appends an operator with groups of the given kinds: sliders at 0.5, the layer
// group normal at 100 %, splines on the diagonal.
inline void AddOperator(CPostProcessing& chain, const char* kernel, std::initializer_list<int> kinds)
{
    SOperator op;
    op.SetKernel(kernel);
    for (int k : kinds) {
        SParameter g;
        g.type = k;
        if (k == eSLIDER)
            g.values[0] = 0.5f;
        if (k == eCOMBO)
            g.values[1] = 100.0f;
        if (k == eSPLINE)
            for (int i = 0; i < 6; ++i) {
                g.values[2 * i] = 0.2f * float(i);
                g.values[2 * i + 1] = 0.2f * float(i);
            }
        op.groups.push_back(g);
    }
    chain.Operators().push_back(op);
}

// The house chain: one tone-mapping operator and two effects.
inline std::unique_ptr<CPostProcessing> HouseChain()
{
    auto chain = std::make_unique<CPostProcessing>();
    AddOperator(*chain, "MP_calcPixelTMmeanlog", {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    AddOperator(*chain, "MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO});
    AddOperator(*chain, "MP_calcPixelGradationLagrange", {eSPLINE, eCOMBO, eGEO});
    auto& curve = chain->Operators().back().groups[0].values;
    const float y[6] = {0.0f, 0.3f, 0.5f, 0.66f, 0.84f, 1.0f};
    for (int i = 0; i < 6; ++i)
        curve[2 * i + 1] = y[i];
    return chain;
}
