#pragma once
// Zoom and resampling.

// 14-bit interpolation weights (0..16384) of the fractions i / 65535.
extern int MP_izoomtable[65536];
// Fills MP_izoomtable with one of six shaping curves (type 1..6, other types: 0).
void MP_UI_CalcZoomTable(int type);
