#pragma once
// The computation core: a procedural library with a flat interface on plain
// RGB48 buffers. Prefix MP_, public interface MP_UI_*, multi-threaded drivers
// MP_MT_*, kernels MP_calcPixel<Name>, task workers MP_Task*.

#include "core/MP_calc_types.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_dispatch.h"
#include "core/MP_calc_textures.h"
#include "core/MP_calc_zoom.h"
#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_align.h"
#include "core/MP_calc_stencil.h"
#include "core/MP_calc_maskcreate.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_blur.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_rotate.h"
#include "core/MP_calc_gradient.h"
#include "core/MP_calc_lummask.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calccl_ornament.h"
