#pragma once
// The GUI foundation's helpers: Helper value, range and geometry types, the GUI
// drawing, sizing and text helpers, image buffers and the buffer file list.

#include "gui/foundation_math.h"
#include "gui/foundation_draw.h"
#include "gui/foundation_buffers.h"
#include "engine/foundation_bufferfiles.h"
