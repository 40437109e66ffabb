#pragma once
// Precompiled for the widget layers (gui, views, panels, tools, windows, app): the
// standard and Qt Widgets headers most of their files include.

#include "engine/engine_pch.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <iostream>
