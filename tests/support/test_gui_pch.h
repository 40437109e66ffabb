#pragma once
// Precompiled for the tests of the layers above the core: GoogleTest and the widget
// headers most of their files include. Not Qt Test: its headers read each suite's
// own build folder macro, which would keep the suites from sharing this header.

#include "gui/gui_pch.h"
#include "tests/support/test_pch.h"
