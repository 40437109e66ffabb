#pragma once
// The frame's cancel rule for a staging driver: the staged RGB48 rows go into
// dst (in row ranges on the pool, whatever a cancel request says) only when the
// watched passes ran whole; else, and when the stage is dst, nothing is copied.

#include "core/MP_calc_tasks.h"

#include <cstdint>

void MP_CopyStageIntoDst(const MP_PassWatch& watch, const uint16_t* stage, void* dst, int width, int height);
