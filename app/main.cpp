// HDR Lumentis: start-up and shutdown.

#include "core/MP_calc.h"

#include <QCoreApplication>
#include <QThread>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(2, 0.0);
    MP_UI_SetMaxMemAllocSize(3, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_Release();
    return 0;
}
