#pragma once
// The colour wheel of the position and colour controls.

// Colour of the point (x, y) of the unit square on the wheel: white centre, black rim.
void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);
