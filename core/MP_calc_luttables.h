#pragma once
// Shared lookup tables of the merge and the tone mapping, the local colour map,
// and the process-wide working tables that operators fill in their own table
// passes (their content belongs to the function that filled them last).

#include "core/MP_calc_types.h"

// --- Working tables without fixed content -------------------------------------------------
extern float MP_temp_table[131072];
extern float MP_temp2_table[65536];
extern float MP_temp3_table[65536];
extern float MP_temp4_table[131072];
extern float MP_temp5_table[65536];
extern int32_t MP_itemp_table[131072];
extern int32_t MP_itemp2_table[65536];
// Whether every entry of a 65536-entry table has the bits of its first one (a flat
// curve, which the wide forms take as that one value instead of reading it per pixel).
bool MP_TableIsFlat(const float* table);
// Neighbourhood weights, entry [500 + ky][500 + kx] for the offset (kx, ky).
#define MP_LOCALEXP_SIZE 1001
extern float localexp[MP_LOCALEXP_SIZE][MP_LOCALEXP_SIZE];

// --- Shared tables ----------------------------------------------------------------------------
// Manual-weight curve: entry v + 32768 for a signed 16-bit weight v.
extern int16_t MP_mwtemp_table[65536];
// Luminance power: entry trunc(v * 65535) holds v^e.
extern float MP_litemp_table[65536];
// Edge protection: entry trunc(v * 65535) holds 1 - v^e * m.
extern float MP_eptemp_table[65536];

// Rebuilds the manual-weight table with c = 2x unless x is the value of the last build.
void MP_Pre_calcPixelMWtable(float x);
// Rebuilds the luminance-power table with e = p * 0.999 + 1.001 unless p is the
// parameter of the last request (initially -1).
void MP_Pre_calcPixelLItable(float p);
// Rebuilds the edge-protection table unless (e, m) is the pair of the last
// request (initially -1, -1) or m < 0.001; remembers (e, m) in every case.
void MP_Pre_calcPixelEPtable(float e, float m);

void MP_TaskPre_calcPixelMWtable(TaskFuncParams t);
void MP_TaskPre_calcPixelLItable(TaskFuncParams t);
void MP_TaskPre_calcPixelEPtable(TaskFuncParams t);

// Local colour map of an RGB48 picture: per pixel the shares of red, green and
// blue raised to the power chosen by the adaptive-luminance-per-pixel mode, in
// 15-bit fixed point, then box-blurred in place (kernel max(m, min(w, h) * f *
// strength), m passes).
void MP_calcTMcalcColmap(const uint16_t* src, uint16_t* dst, int width, int height, int srcBytesPerPixel,
                         int dstBytesPerPixel, float strength);
void MP_task_calcTMcalcColmap(TaskFuncParams t);
