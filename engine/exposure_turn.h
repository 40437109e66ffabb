#pragma once
// The quarter turn of one exposure with a block its caller holds, so that a series
// turns all its exposures with one block of fresh memory.

class CExposure;

// Turns the exposure a quarter (clockwise when `right`) on all cores: the turned
// full-size image is written into `spare` (at least width x height x 6 bytes), which
// becomes the image, and the old image block comes back in `spare`; on the way it
// serves as the scratch for the painted weight map and the preview buffers.
void QuarterTurnExposure(CExposure& e, void*& spare, bool right);
