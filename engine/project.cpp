// The project participant table. Not locked: registrations on another thread must not
// overlap a save or load.

#include "engine/project.h"

#include "engine/hdrprogresswindow.h"

#include <QCoreApplication>
#include <QtGlobal>

IProject* IProject::s_ppPtr[IProject::MaxParticipants] = {};
bool IProject::s_bLoading = false;
unsigned IProject::s_uiRefused = 0;

IProject::IProject()
{
    for (IProject*& slot : s_ppPtr) {
        if (!slot) {
            slot = this;
            return;
        }
    }
    // A participant left out of the table would silently be missing from every project
    // file: say so.
    ++s_uiRefused;
    const QString text = QCoreApplication::translate(
        "IProject", "Zu viele Projektteilnehmer: ein Objekt wird nicht in Projektdateien gespeichert.");
    qWarning("%s", qPrintable(text));
    HDRProgressThread::AddMessage(0, text, 1);
}

IProject::~IProject()
{
    for (IProject*& slot : s_ppPtr) {
        if (slot == this) {
            slot = nullptr;
            return;
        }
    }
}

bool IProject::IsRegistered() const
{
    for (IProject* slot : s_ppPtr)
        if (slot == this)
            return true;
    return false;
}

void IProject::Save(QSettings& settings, const QString& dataFolder)
{
    for (IProject* slot : s_ppPtr)
        if (slot)
            slot->SaveProject(settings, dataFolder);
}

void IProject::Load(QSettings& settings, const QString& dataFolder)
{
    s_bLoading = true;
    for (IProject* slot : s_ppPtr)
        if (slot)
            slot->LoadProject(settings, dataFolder);
    s_bLoading = false;
}
