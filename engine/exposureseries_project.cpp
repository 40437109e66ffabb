// The series' own section of a project file. Until the project section is written the
// series takes part in project files without keys of its own.

#include "engine/exposureseries.h"

void CExposureSeries::SaveProject(QSettings&, const QString&) const {}

void CExposureSeries::LoadProject(QSettings&, const QString&) {}
