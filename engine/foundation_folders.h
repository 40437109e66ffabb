#pragma once
// The folders of the application: the user folder in the home folder, and the
// settings, textures, translations and images folders beside the application.

#include <QString>

namespace Helper
{

// "HDR Lumentis 5 Pro"
QString GetUserFolderName();
// The home folder plus "/" and the user folder's name (no trailing "/").
QString GetUserFolder();
// applicationFolder cut at its last "/", plus "/" + name + "/".
QString GetFolderBesideApplication(const QString& applicationFolder, const QString& name);
// The folders beside the running application, each ending in "/".
QString GetSettingsFolder();
QString GetTexturesFolder();
// Points GetTexturesFolder at another folder (tests and benchmarks bring their own
// texture files); an empty text returns to the folder beside the application.
void SetTexturesFolder(const QString& folder);
QString GetTranslationsFolder();
QString GetImagesFolder();

} // namespace Helper
