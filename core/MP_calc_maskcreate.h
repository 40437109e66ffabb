#pragma once
// The selective painter's mask-creation (pick) buffer.

extern unsigned char* MP_createmask_buffer;
extern int MP_createmask_width;
extern int MP_createmask_height;

void MP_UI_ReleaseCreateMaskBuffer();
