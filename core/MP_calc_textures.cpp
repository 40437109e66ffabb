// The core's table of 1024 effect textures. The table owns every filled slot.

#include "core/MP_calc_textures.h"

#include <cstdlib>

// Parallel arrays indexed by texture id; one id describes one slot across all six arrays.
void* MP_texturePointer[MP_MAX_TEXTURES];
int MP_textureSizeX[MP_MAX_TEXTURES];
int MP_textureSizeY[MP_MAX_TEXTURES];
int MP_textureTyp[MP_MAX_TEXTURES];
int MP_textureItemsize[MP_MAX_TEXTURES];
int MP_textureNeeded[MP_MAX_TEXTURES];

// The unsigned cast turns negative ids into large values, so one comparison rejects both ends of
// the range.
static inline bool validId(int id) { return unsigned(id) < MP_MAX_TEXTURES; }

void MP_UI_InitTexturesData()
{
    // The type and item-size entries are left as they are; only the pointer, the needed mark and
    // the sizes are reset.
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        MP_texturePointer[i] = nullptr;
        MP_textureNeeded[i] = 0;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

void MP_UI_SetTextureNeeded(int id, int mark)
{
    if (validId(id))
        MP_textureNeeded[id] = mark;
}
int MP_UI_GetTextureNeeded(int id) { return validId(id) ? MP_textureNeeded[id] : 0; }

void MP_UI_AllocTextureData(int id, int width, int height, int bytesPerTexel, int kind)
{
    if (!validId(id))
        return;
    // Any previous texture in the slot is freed first, so bad sizes or a failed allocation leave
    // the slot empty.
    MP_UI_FreeTextureData(id);
    if (width <= 0 || height <= 0 || bytesPerTexel <= 0)
        return;
    // The product is formed in size_t, so 1024 x 1024 x 8 = 8 MiB does not overflow int.
    void* data = malloc(size_t(width) * size_t(height) * size_t(bytesPerTexel));
    if (!data)
        return;
    MP_texturePointer[id] = data;
    MP_textureSizeX[id] = width;
    MP_textureSizeY[id] = height;
    MP_textureTyp[id] = kind;
    MP_textureItemsize[id] = bytesPerTexel;
}

void MP_UI_SetTextureData(int id, int width, int height, void* data, int bytesPerTexel)
{
    if (!validId(id))
        return;
    // The slot takes ownership of data, which the free calls later release with free(); the
    // previous pointer is not freed here and the type entry is unchanged.
    MP_texturePointer[id] = data;
    MP_textureSizeX[id] = width;
    MP_textureSizeY[id] = height;
    MP_textureItemsize[id] = bytesPerTexel;
}

void MP_UI_FreeTextureData(int id)
{
    if (!validId(id) || !MP_texturePointer[id])
        return;
    free(MP_texturePointer[id]);
    MP_texturePointer[id] = nullptr;
    MP_textureSizeX[id] = -1;
    MP_textureSizeY[id] = -1;
    MP_textureTyp[id] = -1;
    MP_textureItemsize[id] = 0;
}

void MP_UI_ReplaceTextureData(int id, int width, int height, void* data, int bytesPerTexel, int kind)
{
    if (!validId(id))
        return;
    MP_UI_FreeTextureData(id);
    // A null pointer leaves the slot empty after the free above.
    if (!data)
        return;
    MP_UI_SetTextureData(id, width, height, data, bytesPerTexel);
    MP_textureTyp[id] = kind;
}

void MP_UI_FreeTexturesData()
{
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        // free(nullptr) does nothing, so empty slots are passed through as well.
        free(MP_texturePointer[i]);
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

void* MP_UI_GetTexturePointer(int id) { return validId(id) ? MP_texturePointer[id] : nullptr; }
int MP_UI_GetTextureSizeX(int id) { return validId(id) ? MP_textureSizeX[id] : -1; }
int MP_UI_GetTextureSizeY(int id) { return validId(id) ? MP_textureSizeY[id] : -1; }
int MP_UI_GetTextureTyp(int id) { return validId(id) ? MP_textureTyp[id] : -1; }
int MP_UI_GetTextureItemsize(int id) { return validId(id) ? MP_textureItemsize[id] : -1; }

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    for (int i = 0; i < MP_MAX_TEXTURES; ++i)
        if (MP_texturePointer[i])
            total += double(MP_textureSizeY[i]) * double(MP_textureSizeX[i]) * double(MP_textureItemsize[i]);
    return total;
}
