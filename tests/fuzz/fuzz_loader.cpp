// libFuzzer harness: image files through the loader and the exposure preparation.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzImageLoader(data, size); }
