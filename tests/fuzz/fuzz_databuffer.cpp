// libFuzzer harness: data-buffer files through both readers.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzDataBufferReaders(data, size); }
