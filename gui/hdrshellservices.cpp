/*
 * Keeps the one installed HDRShellServices in a file-level pointer, which the destructor clears
 * only if it still points at the object being destroyed.
 */
#include "gui/hdrshellservices.h"

namespace
{
HDRShellServices* s_pServices = nullptr;
}

HDRShellServices::~HDRShellServices()
{
    if (s_pServices == this)
        s_pServices = nullptr;
}

HDRShellServices* HDRShellServices::Get() { return s_pServices; }

HDRShellServices* HDRShellServices::Install(HDRShellServices* services)
{
    HDRShellServices* previous = s_pServices;
    s_pServices = services;
    return previous;
}

QString HDRShellServices::ReplaceCodes(const QString& sheet)
{
    return s_pServices ? s_pServices->ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF) : sheet;
}
