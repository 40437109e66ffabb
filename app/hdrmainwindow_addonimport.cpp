// HDRMainWindow: installing and removing add-on packages, and the box that tells
// what is installed and what changes at the next start. Import and removal change
// only the files in the user folder's "Addons/"; the add-on table keeps showing the
// state of the last start until the application is started again.

#include "app/hdrmainwindow.h"

#include "gui/hdrdialogs.h"
#include "windows/hdroptionswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
const QLatin1String kPackageSuffix(".praddon");
const QLatin1String kApplicationVersion("V5.52.02653");

// The product the boxes name: "<name> <edition>" in the program's language.
QString AddonProductName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                                      QCoreApplication::translate("Program", "VERSION_PRO"));
}

QString AddonDialogFilter() { return HDRMainWindow::tr("Lumentis Addon (*") + kPackageSuffix + QLatin1Char(')'); }

// A modal box of the window with "Ok" alone.
void ShowAddonBox(HDRMainWindow* window, QMessageBox::Icon icon, const QString& title, const QString& text,
                  Qt::TextFormat format = Qt::AutoText)
{
    HDRMessageBox box(window, icon, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.setTextFormat(format);
    box.setModal(true);
    HDRMainWindow::RunMessageBox(box);
}

QString RestartNotice(const QString& what)
{
    return QStringLiteral("\r\n\r\n\r\n") + HDRMainWindow::tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
           what;
}

// The slots the information box and the removal count: accepted or refused add-ons.
int CountKnownAddons(const std::array<sAddon, iADDON_SLOTS>& addons)
{
    return int(std::count_if(addons.begin(), addons.end(),
                             [](const sAddon& a) { return a.valid || a.status != 0; }));
}

// One file of a package and where it goes, relative to "Addons/" (an empty source
// stands for a file the package does not have).
struct SAddonFile
{
    QString source;
    QString target;
};

// The files of one import, placed so that a failure leaves "Addons/" as it was. Each
// file is first copied beside its target under a temporary name; only when every
// copy stands are the targets replaced, and the files they replace are kept aside
// until the import has finished. A package imported from "Addons/" itself therefore
// never loses its only copy: the old file goes only after the new one stands.
class CAddonInstall
{
public:
    explicit CAddonInstall(const QString& addons) : m_sAddons(addons) {}
    ~CAddonInstall() { RollBack(); }

    // Creates the folder (relative to "Addons/", "" for "Addons/" itself) where missing.
    bool MakeFolder(const QString& relative)
    {
        const QString path = m_sAddons + relative;
        if (!relative.isEmpty() && !AddonLiesInside(path, m_sAddons))
            return Fail(HDRMainWindow::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(path));
        if (QFileInfo(path).isDir())
            return true;
        if (!QDir().mkdir(path))
            return Fail(HDRMainWindow::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(path));
        m_CreatedFolders.append(path);
        return true;
    }

    // Copies the file beside its target under a temporary name.
    bool Stage(const SAddonFile& file)
    {
        const QString target = m_sAddons + file.target;
        SPlaced placed{target + QStringLiteral(".%1.import").arg(m_Placed.size()), target, QString(), false};
        if (!AddonLiesInside(target, m_sAddons) || QFileInfo(target).isDir())
            return Fail(HDRMainWindow::tr("Die Datei %1 konnte nicht kopiert werden.").arg(file.source));
        QFile::remove(placed.temporary);
        if (!QFile::copy(file.source, placed.temporary)) {
            QFile::remove(placed.temporary);
            return Fail(HDRMainWindow::tr("Die Datei %1 konnte nicht kopiert werden.").arg(file.source));
        }
        m_Placed.push_back(placed);
        return true;
    }

    // Puts every staged copy in the place of its target.
    bool Commit()
    {
        for (size_t i = 0; i < m_Placed.size(); ++i) {
            SPlaced& p = m_Placed[i];
            const QFileInfo target(p.target);
            if (target.exists() || target.isSymLink()) {
                p.kept = p.target + QStringLiteral(".%1.kept").arg(i);
                QFile::remove(p.kept);
                if (!QFile::rename(p.target, p.kept)) {
                    p.kept.clear();
                    return Fail(HDRMainWindow::tr("Die Datei %1 konnte nicht kopiert werden.").arg(p.target));
                }
            }
            if (!QFile::rename(p.temporary, p.target))
                return Fail(HDRMainWindow::tr("Die Datei %1 konnte nicht kopiert werden.").arg(p.target));
            p.inPlace = true;
        }
        return true;
    }

    // The import stands: the replaced files go.
    void Finish()
    {
        for (const SPlaced& p : m_Placed)
            if (!p.kept.isEmpty())
                QFile::remove(p.kept);
        m_Placed.clear();
        m_CreatedFolders.clear();
    }

    // Back to the files and folders as they were before the import.
    void RollBack()
    {
        for (auto p = m_Placed.rbegin(); p != m_Placed.rend(); ++p) {
            if (p->inPlace)
                QFile::remove(p->target);
            else
                QFile::remove(p->temporary);
            if (!p->kept.isEmpty())
                QFile::rename(p->kept, p->target);
        }
        m_Placed.clear();
        for (auto folder = m_CreatedFolders.crbegin(); folder != m_CreatedFolders.crend(); ++folder)
            QDir().rmdir(*folder);
        m_CreatedFolders.clear();
    }

    bool Fail(const QString& text)
    {
        m_sFailure = text;
        return false;
    }
    const QString& Failure() const { return m_sFailure; }

private:
    struct SPlaced
    {
        QString temporary;
        QString target;
        QString kept;   // the file the target replaced, until the import has finished
        bool inPlace;
    };
    QString m_sAddons;
    std::vector<SPlaced> m_Placed;
    QStringList m_CreatedFolders;
    QString m_sFailure;
};

// The add-on file list: for entry k its path relative to "Addons/", its size, whether
// removal deletes it at once (the description and the effect definition) and whether
// the start-up compares its size (all but the presets, which the user may change).
bool WriteAddonFileList(const QString& addons, const QString& listPath, const std::vector<SAddonFile>& files,
                        int presetsBegin, int presetsEnd)
{
    QSettings list(listPath, QSettings::IniFormat);
    list.setValue(QStringLiteral("Amount"), int(files.size()));
    for (int k = 0; k < int(files.size()); ++k) {
        const QString& target = files[size_t(k)].target;
        QFile file(addons + target);
        const qint32 size = !target.isEmpty() && file.open(QIODevice::ReadOnly) ? qint32(file.size()) : 0;
        list.setValue(QStringLiteral("name%1").arg(k), target);
        list.setValue(QStringLiteral("size%1").arg(k), size);
        list.setValue(QStringLiteral("remove%1").arg(k), k < 2);
        // A package without an effect definition has an empty entry 1: nothing to measure.
        list.setValue(QStringLiteral("checksize%1").arg(k),
                      !target.isEmpty() && (k < presetsBegin || k >= presetsEnd));
    }
    list.sync();
    return list.status() == QSettings::NoError;
}
} // namespace

void HDRMainWindow::importAddonClicked()
{
    AddonImport(RunOpenFileDialog(tr("Addon importieren"), DialogStartFolder(eFolderAddon), AddonDialogFilter(),
                                  nullptr));
}

void HDRMainWindow::AddonImport(QString path)
{
    if (path.isEmpty())
        return;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    sAddon entry;
    AddonLoadToStructure(path, &entry);
    if (entry.family != 0) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + AddonProductName());
        return;
    }
    if (AddonRequiredVersion(entry) > iADDON_APPLICATION_VERSION) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + QStringLiteral(" V") +
                         QString::asprintf("%d.%d.%d", entry.majorversion, entry.minorversion, entry.buildversion) +
                         QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                         kApplicationVersion);
        return;
    }

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString packageName = path.mid(slash + 1);
    // Every name the package gives is joined to a folder: only bare names keep the
    // copies inside the package and inside "Addons/".
    const auto bareOrEmpty = [](const QString& name) { return name.isEmpty() || AddonIsBareName(name); };
    if (!AddonIsBareName(packageName) || !packageName.endsWith(kPackageSuffix, Qt::CaseInsensitive) ||
        packageName.size() == kPackageSuffix.size() || !bareOrEmpty(entry.ppxml) || !bareOrEmpty(entry.xml) ||
        !bareOrEmpty(entry.settings) || !bareOrEmpty(entry.textures)) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Das Addon konnte nicht importiert werden.") + QStringLiteral("\r\n\r\n") +
                         tr("Das Addon nennt ungültige Dateinamen."));
        return;
    }
    // A sub-folder of the package; a package that names none keeps its files beside it.
    const auto subFolder = [&folder](const QString& name) {
        return name.isEmpty() ? folder : folder + name + QLatin1Char('/');
    };

    std::vector<SAddonFile> files;
    files.push_back({path, packageName});
    files.push_back(entry.ppxml.isEmpty()
                        ? SAddonFile()
                        : SAddonFile{subFolder(entry.xml) + entry.ppxml, QStringLiteral("xml/") + entry.ppxml});
    const int presetsBegin = int(files.size());
    const QString settings = subFolder(entry.settings);
    for (const QString& name : QDir(settings).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        files.push_back({settings + name, QStringLiteral("settings/") + name});
    const int presetsEnd = int(files.size());
    const QString textures = subFolder(entry.textures);
    for (const QString& name : QDir(textures).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
        files.push_back({textures + name, QStringLiteral("textures/") + name});

    const QString addons = m_sUserFolder + QStringLiteral("Addons/");
    CAddonInstall install(addons);
    bool done = install.MakeFolder(QString()) && install.MakeFolder(QStringLiteral("xml/")) &&
                install.MakeFolder(QStringLiteral("settings/")) && install.MakeFolder(QStringLiteral("textures/"));
    for (const SAddonFile& file : files)
        done = done && (file.source.isEmpty() || install.Stage(file));
    done = done && install.Commit();
    const QString listPath = addons + AddonFileListPath(packageName);
    if (done && !WriteAddonFileList(addons, listPath, files, presetsBegin, presetsEnd))
        done = install.Fail(tr("Die Dateiliste %1 konnte nicht geschrieben werden.").arg(listPath));
    if (!done) {
        const QString failure = install.Failure();
        install.RollBack();
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Das Addon konnte nicht importiert werden.") + QStringLiteral("\r\n\r\n") + failure);
        return;
    }
    install.Finish();

    ShowAddonBox(this, QMessageBox::Information, tr("Addon importiert"),
                 tr("Das Addon wurde erfolgtreich importiert.") +
                     RestartNotice(tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten "
                                      "es erneut.")));
    m_ImportedAddons.removeAll(packageName);
    m_ImportedAddons.append(packageName);
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = m_sUserFolder + QStringLiteral("Addons/");
    const QStringList packages =
        QDir(addons).entryList({QStringLiteral("*.praddon")}, QDir::Files, QDir::Name);
    if (CountKnownAddons(m_Addons) == 0 || packages.isEmpty()) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString chosen = RunOpenFileDialog(tr("Addon entfernen"), addons, AddonDialogFilter(), nullptr);
    if (chosen.isEmpty())
        return;
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the package's name counts: its list is looked for in "Addons/".
    const QString name = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    if (!AddonIsBareName(name))
        return;
    HDRMessageBox ask(this, QMessageBox::Question, tr("Addon entfernen"),
                      name + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                      tr("Nein"));
    ask.setModal(true);
    RunMessageBox(ask);
    if (!ask.YesClicked())
        return;

    const QString listPath = addons + AddonFileListPath(name);
    QStringList failed;
    bool listed = false;
    {
        const QSettings list(listPath, QSettings::IniFormat);
        const int amount = AddonListAmount(list);
        listed = QFileInfo::exists(listPath) && list.contains(QStringLiteral("Amount")) && amount > 0;
        for (int k = 0; listed && k < amount; ++k) {
            const QString recorded = list.value(QStringLiteral("name%1").arg(k)).toString();
            if (!list.value(QStringLiteral("remove%1").arg(k)).toBool() || recorded.isEmpty())
                continue;
            // A list can be edited: only what resolves inside "Addons/" is deleted.
            const QString installed = AddonInstalledPath(recorded);
            if (installed.isEmpty()) {
                std::cout << " Addon File " << recorded.toLocal8Bit().constData()
                          << " -> outside the Addons folder, not removed" << std::endl;
                continue;
            }
            if (QFileInfo::exists(installed) && !QFile::remove(installed))
                failed.append(installed);
        }
    }
    if (!listed) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Für dieses Addon wurde keine Dateiliste gefunden; es wurde nichts entfernt."));
        return;
    }
    // The list stays while a file could not be deleted, so that removal can be tried again.
    if (failed.isEmpty() && !QFile::remove(listPath))
        failed.append(listPath);
    if (!failed.isEmpty()) {
        ShowAddonBox(this, QMessageBox::Warning, tr("Warnung"),
                     tr("Das Addon konnte nicht vollständig entfernt werden.") + QStringLiteral("\r\n\r\n") +
                         failed.join(QStringLiteral("\r\n")));
        return;
    }
    ShowAddonBox(this, QMessageBox::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") +
                     RestartNotice(tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.")));
    m_RemovedAddons.removeAll(name);
    m_RemovedAddons.append(name);
}

QString HDRMainWindow::AddonInformationText() const
{
    if (CountKnownAddons(m_Addons) == 0 && m_ImportedAddons.isEmpty() && m_RemovedAddons.isEmpty())
        return tr("Es konnten keine importierten Addons gefunden werden.");
    const QLatin1String green("<font color=\"#5fbf5f\">"), red("<font color=\"#bf5f5f\">");
    const QLatin1String yellow("<font color=\"#bfbf5f\">"), end("</font><br/><br/>");
    QString html;
    for (const sAddon& addon : m_Addons) {
        if (!addon.valid && addon.status == 0)
            continue;
        // The name comes from the package: shown as text, never read as markup.
        html += (addon.valid && addon.status == 0 ? green : red) + tr("Addon") + QStringLiteral(" -> ") +
                addon.name.toHtmlEscaped() + QStringLiteral(" - ");
        if (addon.status == 1)
            html += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") + tr("erfordert") +
                    QLatin1Char(' ') + AddonProductName() + QLatin1Char(' ') + kApplicationVersion;
        else if (addon.status == 2)
            html += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") +
                    tr("veränderte Dateien wurden festgestellt.");
        else
            html += QLatin1Char(' ') + tr("aktiv");
        html += end;
    }
    if (!m_ImportedAddons.isEmpty() || !m_RemovedAddons.isEmpty()) {
        html += QStringLiteral("<br/>") + yellow + tr("NEUSTART erforderlich") + end;
        for (const QString& name : m_ImportedAddons)
            html += green + name.toHtmlEscaped() + QStringLiteral(" - ") + tr("Aktivierung") + end;
        for (const QString& name : m_RemovedAddons)
            html += red + name.toHtmlEscaped() + QStringLiteral(" - ") + tr("Deaktivierung") + end;
    }
    return html;
}

void HDRMainWindow::infoAddonClicked()
{
    const QString text = AddonInformationText();
    ShowAddonBox(this, QMessageBox::Information, tr("Addon Information"), text,
                 text.startsWith(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
}

QString HDRMainWindow::AddonDropPath(const QMimeData* data) const
{
    if (!data || IsFilterPluginMode() || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return QString();
    // The ending is compared as written: "Foo.PRADDON" is not taken this way.
    const QString path = urls.first().toLocalFile();
    return path.endsWith(kPackageSuffix, Qt::CaseSensitive) ? path : QString();
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AddonDropPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    const QString path = AddonDropPath(event->mimeData());
    if (path.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    AddonImport(path);
}
