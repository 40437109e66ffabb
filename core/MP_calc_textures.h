#pragma once
// The core's table of 1024 effect textures.

#include "core/MP_calc_types.h"

#define MP_MAX_TEXTURES 1024

extern void* MP_texturePointer[MP_MAX_TEXTURES];
extern int MP_textureSizeX[MP_MAX_TEXTURES];
extern int MP_textureSizeY[MP_MAX_TEXTURES];
extern int MP_textureTyp[MP_MAX_TEXTURES];
extern int MP_textureItemsize[MP_MAX_TEXTURES];
extern int MP_textureNeeded[MP_MAX_TEXTURES];

void MP_UI_InitTexturesData();
void MP_UI_SetTextureNeeded(int id, int mark);
int MP_UI_GetTextureNeeded(int id);
void MP_UI_AllocTextureData(int id, int width, int height, int bytesPerTexel, int kind);
void MP_UI_SetTextureData(int id, int width, int height, void* data, int bytesPerTexel);
void MP_UI_FreeTextureData(int id);
// Frees the slot's previous block and hands it `data` with all its facts; the slot owns
// `data` from then on. Lets a loader fill the new block before the old one goes.
void MP_UI_ReplaceTextureData(int id, int width, int height, void* data, int bytesPerTexel, int kind);
void MP_UI_FreeTexturesData();
void* MP_UI_GetTexturePointer(int id);
int MP_UI_GetTextureSizeX(int id);
int MP_UI_GetTextureSizeY(int id);
int MP_UI_GetTextureTyp(int id);
int MP_UI_GetTextureItemsize(int id);
double MP_UI_GetTextureMemory();
