#pragma once
// Precompiled for the core tests: GoogleTest and the standard and Qt Core headers
// most test files include.

#include "core/core_pch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include <gtest/gtest.h>
