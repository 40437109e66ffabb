#pragma once
// Precompiled for every file of the computation core: the standard and Qt Core
// headers most of its files include. Only outside headers, so that a change to a
// core header recompiles only the files that include it.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <QFuture>
#include <QString>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <QtConcurrent/QtConcurrentRun>
