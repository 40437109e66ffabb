#pragma once
// Precompiled for the tests of the layers above the core: GoogleTest, Qt Test and
// the widget headers most of their files include.

#include "gui/gui_pch.h"
#include "tests/support/test_pch.h"

#include <QSignalSpy>
#include <QTest>
