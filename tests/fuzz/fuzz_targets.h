#pragma once
// The fuzz targets: each takes any bytes as an outside file of its kind and runs the
// program's reader over them. The libFuzzer harnesses (fuzz_*.cpp, built with
// LUMENTIS_FUZZ) and the ordinary replay test call the same functions, so every input
// a fuzzer kept is run again under the sanitized test build.

#include <cstddef>
#include <cstdint>

// Once per process: a temporary home folder, the application object the readers need,
// the computation core, the development options the exposures read.
void FuzzSetUp();

// Image file bytes through the loader (decode with the structure checks, metadata),
// then, for a picture of at most a megapixel, the exposure preparation.
int FuzzImageLoader(const uint8_t* data, size_t size);

// Settings files: the first byte chooses the reader (rawdev.ini, options.ini or an
// effect preset), the rest is the file.
int FuzzSettingsReaders(const uint8_t* data, size_t size);

// Data-buffer files: the first four bytes give the buffer's width, height, bytes per
// pixel and the compression switch, the rest is the file; both readers run over it.
int FuzzDataBufferReaders(const uint8_t* data, size_t size);
