#pragma once
// Precompiled for every file of the engine: the standard and Qt headers most of
// its files include.

#include "core/core_pch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QWaitCondition>
