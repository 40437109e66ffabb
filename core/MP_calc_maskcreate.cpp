// Mask creation of the selective painter: the pick buffer.

#include "core/MP_calc_maskcreate.h"
#include "core/MP_calc_settings.h"

#include <cstdio>
#include <cstdlib>

// The pick buffer and its size. Releasing it frees the buffer and restores the start state, width
// 0 and height -1, and logs the call when kernel output is shown.
unsigned char* MP_createmask_buffer = nullptr;
int MP_createmask_width = 0;
int MP_createmask_height = -1;

void MP_UI_ReleaseCreateMaskBuffer()
{
    free(MP_createmask_buffer);
    MP_createmask_buffer = nullptr;
    MP_createmask_width = 0;
    MP_createmask_height = -1;
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
