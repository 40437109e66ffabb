#pragma once
// Estimates of image properties that the preparation of a loaded image uses.

// Noise of an RGB48 image: the mean absolute response of the 3 x 3 Laplacian-like
// mask 1 -2 1 / -2 4 -2 / 1 -2 1 over every step-th interior pixel and channel
// (step below 1 counts as 1), scaled to a Gaussian sigma of 0..1 values and
// returned times 10. 0 for a null image or one too small to have sampled interior.
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step);
