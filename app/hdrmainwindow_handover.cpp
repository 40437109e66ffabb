// HDRMainWindow: received documents, the product family, links and the web pages.

#include "app/hdrmainwindow.h"

#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "gui/GUI_ComboBox.h"
#include "engine/foundation_folders.h"
#include "gui/hdrdialogs.h"
#include "gui/options.h"
#include "panels/hdroperatordockwidget.h"
#include "platform/platformservices.h"
#include "views/hdrimagepreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <iostream>

namespace
{
// Six notices, indexed by the kind passed to ShowFilterPluginModeInformation (0..5). Kind 0
// refuses geometry commands and kind 1 refuses received documents.
const char* const pcFILTER_NOTICES[6] = {
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                      "schließen Sie den Stand-Alone-Modus."),
    QT_TRANSLATE_NOOP("HDRMainWindow",
                      "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                      "werden."),
};

// The refusal box is kept above other windows and runs through the shared RunMessageBox.
void ShowRefusal(QWidget* parent, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Information, HDRMainWindow::tr("Ladevorgang abgelehnt"), text, QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    HDRMainWindow::RunMessageBox(box);
}
} // namespace

// The product family's ini files are read from this folder under the user's home directory.
QString HDRMainWindow::ProductFamilyFolder() { return QDir::homePath() + QStringLiteral("/Lumentis Series"); }

void HDRMainWindow::ShowFilterPluginModeInformation(int kind)
{
    // A kind outside 0..5 shows nothing.
    if (kind < 0 || kind > 5)
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(pcFILTER_NOTICES[kind]), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    RunMessageBox(box);
}

void HDRMainWindow::SetImportApplication(const QString& application, const QString& pluginType)
{
    // The stored name is what SendToImportApplication later matches against its editor slots.
    m_sImportApplication = application;
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetExportAreaByImportApplication(application, pluginType);
    std::cout << "Set ImportApplication: " << application.toLocal8Bit().constData() << std::endl;
}

void HDRMainWindow::SendToImportApplication()
{
    // The calling application picks the editor slot whose default is that application.
    const std::pair<const char*, QAction*> editorSlots[] = {{"Photoshop", sendResultImageToNo2Act},
                                                            {"Lightroom", sendResultImageToNo3Act},
                                                            {"Photoshop Elements", sendResultImageToNo4Act}};
    QAction* send = nullptr;
    // The names are distinct, so at most one slot matches.
    for (const auto& [application, action] : editorSlots)
        if (m_sImportApplication == QLatin1String(application))
            send = action;
    // An application without a slot sends nothing.
    if (!send)
        return;
    // The result goes out at full size: the preview mode is left for the send and
    // entered again afterwards.
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->PreviewModeButton() : nullptr;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    // The preview flag is read before toggling. It is toggled back only if the send actually left
    // the flag changed, so a toggle that had no effect is not undone.
    if (preview && previewButton)
        previewButton->toggle();
    send->trigger();
    if (COptions::getInstance()->m_bPreviewMode != preview && previewButton)
        previewButton->toggle();
}

void HDRMainWindow::InterpretReceivedMessage(QString message, bool atStart)
{
    Q_UNUSED(atStart);
    const double start = MP_UI_GetActualTime();
    // A live progress instance means a calculation is running, so the document is refused.
    if (HDRProgressThread::instance()) {
        ShowRefusal(this, tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return;
    }
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // An empty message writes only the timing line.
    if (!message.isEmpty()) {
        std::cout << message.toLocal8Bit().constData() << std::endl;
        // A document received from another instance is only recorded in the log:
        // project files, hand-over files and images are opened through the load
        // commands, not from here.
        std::cout << "Command Line Load:" << message.toLocal8Bit().constData() << std::endl;
        std::cout << "Command Line Lower:" << message.toLower().toLocal8Bit().constData() << std::endl;
    }
    std::cout << "InterpretReceivedMessage: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
}

void HDRMainWindow::LoadAllLumentisSeriesIniInformation()
{
    m_slLumentisDisplayNames.clear();
    m_slLumentisBundleIds.clear();

    struct SEntry {
        QString application, path, displayName;
        int family, version;
    };
    QVector<SEntry> entries;
    const QDir folder(ProductFamilyFolder());
    int maxFamily = 0;
    // The ini files are read in name order. A missing key yields an empty string or 0.
    for (const QString& name : folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        QSettings ini(folder.filePath(name), QSettings::IniFormat);
        SEntry entry{ini.value(QStringLiteral("Application")).toString(), ini.value(QStringLiteral("Path")).toString(),
                     ini.value(QStringLiteral("Display_Name")).toString(),
                     ini.value(QStringLiteral("Version_Family")).toInt(),
                     ini.value(QStringLiteral("Version_Version")).toInt()};
        maxFamily = std::max(maxFamily, entry.family);
        entries.append(entry);
    }
    // Entries are listed by family ascending, then version from 4 down to 0, then file-name order.
    // An entry whose version is outside 0..4 is never listed. For example, family 0 version 4
    // comes before family 0 version 2, which comes before family 1 version 4.
    for (int family = 0; family <= maxFamily; ++family) {
        for (int version = 4; version >= 0; --version) {
            for (const SEntry& entry : entries) {
                if (entry.family != family || entry.version != version)
                    continue;
                // This application's own entry.
                if (family == 0 && version == 3)
                    continue;
                // Only applications still installed where they registered.
                if (!QFile::exists(entry.path + QLatin1Char('/') + entry.displayName))
                    continue;
                // Both lists grow together, so one index names the same product in each.
                m_slLumentisDisplayNames.append(entry.displayName);
                m_slLumentisBundleIds.append(entry.application);
            }
        }
    }

    // A separator line of 61 underscores frames the log listing.
    const std::string line(61, '_');
    std::cout << line << std::endl << "Looking for installed Lumentis products" << std::endl;
    for (const QString& name : m_slLumentisDisplayNames)
        std::cout << name.toLocal8Bit().constData() << std::endl;
    std::cout << line << std::endl;
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // The suffix is cleared first, so a missing file or an empty caption leaves no suffix.
    m_sCaptionSuffix.clear();
    const QString path = Helper::GetSettingsFolder() + QStringLiteral("link_hdr.ini");
    if (QFile::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        const QString caption = ini.value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_sCaptionSuffix = QStringLiteral(" - ") + caption;
    }
    // The homepage code comes from the translation and replaces the placeholder in homepage().
    m_sHomepageCode = tr("HomepageURL HDR PRO");
}

void HDRMainWindow::LoadSelectedLumentisVersionFromIni()
{
    if (!lumentisApplicationsComboBox)
        return;
    // Without a "Selected" key the combo box keeps its current index.
    QSettings ini(m_sUserFolder + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    if (!ini.contains(QStringLiteral("Selected")))
        return;
    const QString selected = ini.value(QStringLiteral("Selected")).toString();
    // When several items match, the last one wins. When none matches, the index is unchanged.
    for (int i = 0; i < lumentisApplicationsComboBox->count(); ++i)
        if (lumentisApplicationsComboBox->itemText(i) == selected)
            lumentisApplicationsComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SaveSelectedLumentisVersionToIni()
{
    if (!lumentisApplicationsComboBox)
        return;
    QSettings ini(m_sUserFolder + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    const int index = lumentisApplicationsComboBox->currentIndex();
    // The combo index is used directly as an index into the display-name list. An empty list or an
    // index outside it writes nothing.
    if (!m_slLumentisDisplayNames.isEmpty() && index >= 0 && index < m_slLumentisDisplayNames.size())
        ini.setValue(QStringLiteral("Selected"), m_slLumentisDisplayNames.at(index));
}

// Every change of selection is saved at once.
void HDRMainWindow::SelectedLumentisComboBoxChanged(int) { SaveSelectedLumentisVersionToIni(); }

void HDRMainWindow::homepage()
{
    QString url = tr("Homepage URL");
    // The placeholder is replaced regardless of letter case before the URL is opened.
    url.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageCode, Qt::CaseInsensitive);
    Platform().OpenUrl(QUrl(url));
}

void HDRMainWindow::talvernLogo()
{
    // With no news text the logo opens the homepage instead.
    if (m_sNewsText.isEmpty()) {
        homepage();
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_sNewsText, QString(), tr("Ok"));
    box.setStyleSheet(
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}"));
    RunMessageBox(box);
}
