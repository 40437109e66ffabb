// HDRMainWindow: project files and the recovery project.

#include "app/hdrmainwindow.h"

#include <QAction>
#include <QDir>

bool HDRMainWindow::SaveProjectFromFilePath(const QString& path)
{
    // "Projekt speichern unter..." is available exactly while there is work to save.
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled())
        return false;
    // The window writes no project files: saving one writes nothing and reports
    // failure.
    Q_UNUSED(path);
    return false;
}

bool HDRMainWindow::removeDir(const QString& path)
{
    QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return false;
    return dir.removeRecursively();
}
