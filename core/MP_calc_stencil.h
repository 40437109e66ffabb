#pragma once
// Clone-stamp colour table.

// Brightness-free direction of each 32 x 32 x 32 colour cell, packed 0xRRGGBB.
extern int MP_stencil_rgb[32 * 32 * 32];
void MP_StencilSetupTables();
