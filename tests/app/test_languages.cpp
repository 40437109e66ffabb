// The interface languages: a language chosen with the installer's switch or in the
// preferences takes effect at the next start, and the main window, the progress
// window and the save dialog then speak it.

#include "app/hdrmainwindow.h"
#include "app/mainstartup.h"
#include "app/saveresultservices.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"
#include "tools/cropdata.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The series a save needs, without pictures: the save dialog is all that is looked at.
class CLanguageSaveStub : public ISaveResultServices
{
public:
    const uint16_t* MergedBuffer(int* w, int* h) override
    {
        *w = 0;
        *h = 0;
        return nullptr;
    }
    const uint16_t* PostProcessingBuffer() override { return nullptr; }
    bool IsExposureSeriesPanelVisible() const override { return true; }
    bool IsPostProcessingPanelVisible() const override { return false; }
    QString MasterFileName() const override { return QString(); }
    int MasterDestDPI() const override { return 300; }
    // No merged name: the dialog proposes the translated default name.
    QString MergedFileName() const override { return QString(); }
    SCropResult ShowCropWindow() override { return SCropResult(); }
    void DrawCaption(QPainter&, const SCropData&) override {}
    void TogglePreviewMode() override {}
};

// What each language shows: the written wording of the translation files.
struct SLanguageCase {
    const char* locale;
    const char* languageSwitch; // the installer's switch of the language; null: chosen in the preferences
    const char* fileMenu;       // "Datei"
    const char* quit;           // "Beenden"
    const char* frameColour;    // "Rahmenfarbe: Graukarte" (spelling differs between the English files)
    const char* continueTip;    // the progress window's "Fortfahren"
    const char* cancelTip;      // the progress window's "Abbrechen"
    const char* loadingTitle;   // the progress title "Bilder laden"
    const char* saveTitle;      // "Ergebnisbild speichern"
    const char* defaultName;    // "MyImage"
};

const SLanguageCase kLanguageCases[] = {
    {"de_DE", "-Lang_DE", "Datei", "Beenden", "Rahmenfarbe: Graukarte", "Fortfahren", "Abbrechen", "Bilder laden",
     "Ergebnisbild speichern", "MeinBild"},
    {"en_GB", "-Lang_EN", "File", "Quit", "Frame colour: grey card", "Continue", "Cancel", "Loading images",
     "Save result image", "MyImage"},
    {"en_US", nullptr, "File", "Quit", "Frame color: gray card", "Continue", "Cancel", "Loading images",
     "Save result image", "MyImage"},
    {"fr_FR", "-Lang_FR", "Fichier", "Quitter", "Couleur du cadre : carte grise", "Continuer", "Annuler",
     "Chargement des images", "Enregistrer l'image finale", "MonImage"},
    {"it_IT", nullptr, "File", "Esci", "Colore cornice: cartoncino grigio", "Continua", "Annulla",
     "Caricamento immagini", "Salva immagine finale", "MiaImmagine"},
    {"es_ES", nullptr, "Archivo", "Salir", "Color del marco: tarjeta gris", "Continuar", "Cancelar",
     "Cargando imágenes", "Guardar imagen final", "MiImagen"},
};

// The options as the next start makes them: chosen locale, loaded and installed translator.
COptions* RestartOptions()
{
    if (COptions* old = COptions::getInstancePtr())
        QCoreApplication::removeTranslator(&old->m_Translator);
    COptions::destroy();
    COptions* options = COptions::getInstance();
    options->init();
    QCoreApplication::installTranslator(&options->m_Translator);
    return options;
}

// The source texts a translation file gives another wording: shown as they stand,
// they are text of another language (or a key) that escaped the translation.
QSet<QString> LanguageChangedSources(const QString& locale)
{
    QFile file(QStringLiteral(LUMENTIS_TS_DIR "/durorevavoz_") + locale + QStringLiteral(".ts"));
    QSet<QString> changed;
    if (!file.open(QIODevice::ReadOnly))
        return changed;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && translation != source)
                changed.insert(source);
        } else if (xml.name() != u"TS" && xml.name() != u"context" && xml.name() != u"message") {
            xml.skipCurrentElement();
        }
    }
    return changed;
}

// True when `part` stands in `text` as whole words (not as the start of a longer word
// such as "Information" in the French "Informations").
bool LanguageContainsWords(const QString& text, const QString& part)
{
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        const qsizetype end = at + part.size();
        const bool startsWord = at == 0 || !text.at(at - 1).isLetterOrNumber();
        const bool endsWord = end == text.size() || !text.at(end).isLetterOrNumber();
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// Every text the window shows or can show: commands, menus, tool tips, labels,
// buttons, group titles, list and combo entries; rich-text tags removed.
QStringList LanguageWindowTexts(QWidget* root)
{
    QStringList texts;
    for (QAction* a : root->findChildren<QAction*>()) {
        texts << a->text() << a->toolTip();
        if (a->menu())
            texts << a->menu()->title();
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        if (auto* menu = qobject_cast<QMenu*>(w))
            texts << menu->title();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* edit = qobject_cast<QTextEdit*>(w))
            texts << edit->toPlainText().split(QLatin1Char('\n'));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
    }
    static const QRegularExpression tags(QStringLiteral("<[^<>]*>"));
    QStringList plain;
    for (QString t : texts) {
        t.remove(tags);
        t.remove(QLatin1Char('&'));
        t = t.trimmed();
        if (!t.isEmpty())
            plain << t;
    }
    plain.removeDuplicates();
    return plain;
}

// Why a label lacks the room its text needs (narrower than its text, outside its
// parent or covered by a widget beside it); empty when it has the room.
std::string LanguageLabelCut(const QLabel* label)
{
    if (label->width() < label->sizeHint().width())
        return "narrower than its text";
    const QWidget* parent = label->parentWidget();
    if (!parent)
        return {};
    if (!parent->rect().contains(label->geometry()))
        return "outside its parent";
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == label || !sibling->isVisible() || !sibling->geometry().intersects(label->geometry()))
            continue;
        const auto* other = qobject_cast<const QLabel*>(sibling);
        return "covered by " + (other ? other->text().toStdString() : std::string(sibling->metaObject()->className()));
    }
    return {};
}

// Lets the window's queued work run for a while.
void LanguageSettle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The screen as the user sees it on a real display, saved as <folder>/lang-<locale><part>.png.
void LanguageScreenshot(const QString& folder, const QString& locale, const char* part)
{
    if (folder.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shot.save(folder + "/lang-" + locale + QString::fromLatin1(part) + ".png", "PNG"));
}

class Languages : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override { COptions::SetTranslationsFolder(QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)); }
    void TearDown() override
    {
        if (COptions* options = COptions::getInstancePtr())
            QCoreApplication::removeTranslator(&options->m_Translator);
        COptions::destroy();
        COptions::SetTranslationsFolder(QString());
        HDRMainWindow::SetSaveFileDialogRunner({});
    }
};

} // namespace

TEST_F(Languages, ChosenLanguageSpeaksInTheWindowsAfterTheNextStart)
{
    for (const SLanguageCase& c : kLanguageCases) {
        SCOPED_TRACE(c.locale);
        QFile::remove(COptions::GetLanguageIniPath());
        if (c.languageSwitch)
            InitializeAndExit({QStringLiteral("-InitializeAndExit"), QString::fromLatin1(c.languageSwitch)});
        else
            COptions::getInstance()->SetLocale(QString::fromLatin1(c.locale)); // the preferences' apply

        const COptions* options = RestartOptions();
        EXPECT_EQ(options->m_sLocale, QString::fromLatin1(c.locale));
        const QString name = QCoreApplication::translate("Program", "VERSION_NAME");
        EXPECT_FALSE(name.isEmpty());
        EXPECT_NE(name, QStringLiteral("VERSION_NAME"));

        // The main window: title, menus and commands.
        HDRMainWindow window{QString()};
        EXPECT_TRUE(window.windowTitle().startsWith(name + " ")) << window.windowTitle().toStdString();
        EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("VERSION_"))) << window.windowTitle().toStdString();
        EXPECT_EQ(window.fileMenu->title(), QString::fromUtf8(c.fileMenu));
        EXPECT_EQ(window.exitAct->text(), QString::fromUtf8(c.quit));
        window.frameColorClicked(false);
        EXPECT_EQ(window.frameColorAct->text(), QString::fromUtf8(c.frameColour));

        // The progress window's buttons and a progress title.
        HDRProgressWindow progress;
        EXPECT_TRUE(progress.ContinueButton()->toolTip().contains(QString::fromUtf8(c.continueTip)))
            << progress.ContinueButton()->toolTip().toStdString();
        EXPECT_TRUE(progress.CancelButton()->toolTip().contains(QString::fromUtf8(c.cancelTip)))
            << progress.CancelButton()->toolTip().toStdString();
        EXPECT_EQ(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"), QString::fromUtf8(c.loadingTitle));

        // The save dialog: its title and the proposed name; answering nothing cancels.
        CLanguageSaveStub series;
        window.SetSaveResultServices(&series);
        QString title, start;
        HDRMainWindow::SetSaveFileDialogRunner(
            [&](QWidget*, const QString& t, const QString& s, const QString&, QString*) {
                title = t;
                start = s;
                return QString();
            });
        window.saveResultImage(QString());
        window.SetSaveResultServices(nullptr);
        EXPECT_EQ(title, QString::fromUtf8(c.saveTitle));
        EXPECT_TRUE(start.endsWith("/" + QString::fromUtf8(c.defaultName))) << start.toStdString();
    }
}

TEST_F(Languages, UnknownSwitchKeepsTheLanguageOfTheLastStart)
{
    COptions::getInstance()->SetLocale(QStringLiteral("it_IT"));
    InitializeAndExit({QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_IT")});
    EXPECT_EQ(RestartOptions()->m_sLocale, QStringLiteral("it_IT"));
    EXPECT_EQ(QCoreApplication::translate("HDRMainWindow", "Datei"), QStringLiteral("File"));
    EXPECT_EQ(QCoreApplication::translate("HDRMainWindow", "Beenden"), QStringLiteral("Esci"));
}

TEST_F(Languages, MergedHouseWindowShowsNoTextOfAnotherLanguage)
{
    HDRRAWDevelopmentOptions rawOptions;
    rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
    g_pRAWDevelopment = &rawOptions;
    MP_UI_SetAskForSaveProjectMode(0);
    // On a virtual display the screens are kept in this folder to be looked at.
    const QString screens = qEnvironmentVariable("LUMENTIS_LANGUAGE_SCREENS");
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.jpg");
    WriteTextFile(broken, "not a picture");

    for (const char* locale : {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}) {
        SCOPED_TRACE(locale);
        const QString loc = QString::fromLatin1(locale);
        COptions::getInstance()->SetLocale(loc);
        RestartOptions();
        const QSet<QString> foreign = LanguageChangedSources(loc);
        ASSERT_FALSE(foreign.isEmpty());

        HDRMainWindow window{QString()};
        window.setGeometry(0, 0, 1800, 1000);
        window.show();
        // The series with one file that is no picture: the load reports it in the
        // progress window, which waits for "Fortfahren"; pressed once it has been seen.
        QStringList errorLog;
        QStringList boxTexts;
        HDRMainWindow::SetMessageBoxRunner([&](QMessageBox& box) {
            boxTexts << box.windowTitle() << box.text();
            return 0;
        });
        QTimer confirm;
        QObject::connect(&confirm, &QTimer::timeout, [&] {
            HDRProgressThread* channel = HDRProgressThread::instance();
            HDRProgressWindow* progress = channel ? channel->Window() : nullptr;
            if (!progress || !progress->ContinueButton()->isVisible())
                return;
            confirm.stop();
            LanguageScreenshot(screens, loc, "-error");
            errorLog = LanguageWindowTexts(progress);
            progress->ContinueButton()->click();
        });
        confirm.start(50);
        window.loadExposureLatitude({house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg", broken},
                                    true);
        LanguageSettle(30);
        confirm.stop();
        ASSERT_FALSE(window.ImagePreview()->IsCleared());
        // The progress window reported the file that is no picture, in the language.
        EXPECT_TRUE(std::any_of(errorLog.cbegin(), errorLog.cend(),
                                [](const QString& line) { return line.startsWith(QStringLiteral("broken.jpg: ")); }))
            << errorLog.join(" | ").toStdString();
        // The status row as it reads over the picture, and the paint tools' bar (shown
        // while weights are painted) with its sliders.
        window.ImagePreview()->updateStatusBar(QPoint(10, 10), qRgb(1, 2, 3));
        window.toolBarPaint->show();
        LanguageSettle(10);
        LanguageScreenshot(screens, loc, "");
        // No shown text is squeezed below the room it needs (cut off or overlapped).
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
                EXPECT_EQ(LanguageLabelCut(label), "") << "cut off: " << label->text().toStdString();
        }

        HDRMainWindow::SetMessageBoxRunner({});
        QStringList texts = LanguageWindowTexts(&window) + errorLog + boxTexts;
        for (int i = 0; i < 8; ++i)
            if (QLabel* label = window.ImagePreview()->StatusLabel(i))
                texts << label->text();
        EXPECT_GT(texts.size(), 100);
        for (const QString& text : texts) {
            EXPECT_FALSE(foreign.contains(text)) << "untranslated: " << text.toStdString();
            // Inside composed texts (status row, log lines) the longer source texts.
            for (const QString& source : foreign)
                if (source.size() >= 10 && source != text && LanguageContainsWords(text, source))
                    ADD_FAILURE() << "untranslated part \"" << source.toStdString() << "\" in: " << text.toStdString();
        }
        // The status row gives the size in the language's abbreviation.
        EXPECT_FALSE(window.ImagePreview()->StatusLabel(0)->text().contains(QStringLiteral("Abkürzung")));

        // A menu and a tool tip as they open.
        window.fileMenu->popup(window.mapToGlobal(QPoint(10, 30)));
        LanguageSettle(10);
        LanguageScreenshot(screens, loc, "-menu");
        window.fileMenu->hide();
        // The display-quality button's tool tip (a key in the source text).
        QPushButton* quality = window.ImagePreview()->DisplayQualityButton();
        QToolTip::showText(quality->mapToGlobal(QPoint(20, 30)), quality->toolTip(), quality);
        LanguageSettle(10);
        LanguageScreenshot(screens, loc, "-tooltip");
        QToolTip::hideText();
        window.close();
    }
    g_pRAWDevelopment = nullptr;
    MP_UI_SetAskForSaveProjectMode(1);
}
