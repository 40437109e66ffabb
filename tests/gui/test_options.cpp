// COptions: locale choice from language.ini or the system locale, the fall-back
// to a usable translation, language.ini written back, and the switches.
#include "engine/foundation_folders.h"
#include "gui/options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <type_traits>

namespace
{

// Folder with the complete set of translation files; FolderWith copies from it into separate test
// folders.
const QString INSTALLED = QStringLiteral(LUMENTIS_TRANSLATIONS_DIR);

class OptionsTest : public ::testing::Test
{
protected:
    // COptions is a singleton, so each test destroys it and deletes language.ini first. It then
    // fixes the translations folder and reports de_DE as the system locale, so results do not
    // depend on the machine. TearDown clears both overrides with empty strings.
    void SetUp() override
    {
        COptions::destroy();
        QFile::remove(COptions::GetLanguageIniPath());
        COptions::SetTranslationsFolder(INSTALLED);
        COptions::SetSystemLocaleName(QStringLiteral("de_DE"));
    }
    void TearDown() override
    {
        COptions::destroy();
        QFile::remove(COptions::GetLanguageIniPath());
        COptions::SetTranslationsFolder(QString());
        COptions::SetSystemLocaleName(QString());
    }

    // A translations folder holding only the given locales' files.
    QString FolderWith(const QStringList& locales)
    {
        // Each call creates a fresh numbered subfolder, so cases within one test never see each
        // other's files. Each listed locale is copied under the name durorevavoz_<locale>.qm.
        const QString folder = m_Dir.path() + QStringLiteral("/t%1").arg(++m_Folders);
        QDir().mkpath(folder);
        for (const QString& l : locales)
            QFile::copy(INSTALLED + QStringLiteral("/durorevavoz_%1.qm").arg(l),
                        folder + QStringLiteral("/durorevavoz_%1.qm").arg(l));
        return folder;
    }

    // Writes one key into language.ini in INI format, creating the user folder first.
    static void WriteLanguageIni(const QString& key, const QString& value)
    {
        QDir().mkpath(Helper::GetUserFolder());
        QSettings s(COptions::GetLanguageIniPath(), QSettings::IniFormat);
        s.setValue(key, value);
    }

    static QString StoredLocale()
    {
        // Returns <missing> when the key is absent, so an absent key can be told apart from an
        // empty value.
        QSettings s(COptions::GetLanguageIniPath(), QSettings::IniFormat);
        return s.value(QStringLiteral("locale"), QStringLiteral("<missing>")).toString();
    }

    // Runs init() and returns what it printed.
    static QString Init()
    {
        testing::internal::CaptureStdout();
        COptions::getInstance()->init();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    QTemporaryDir m_Dir;
    int m_Folders = 0;
};

} // namespace

TEST_F(OptionsTest, SwissGermanSystemChoosesGermanAndWritesLanguageIni)
{
    COptions::SetSystemLocaleName(QStringLiteral("de_CH"));
    ASSERT_FALSE(QFile::exists(COptions::GetLanguageIniPath()));
    // de_CH maps to de_DE. Init loads that translation, prints the choice and, because no
    // language.ini existed, writes it under [General] as locale=de_DE.
    EXPECT_EQ(Init(), QStringLiteral("Selected Locale: de_DE\n"));
    COptions* o = COptions::getInstance();
    EXPECT_EQ(o->m_sLocale, QStringLiteral("de_DE"));
    EXPECT_EQ(o->m_Translator.language(), QStringLiteral("de_DE"));
    // The program's name, and the German wording of a key.
    EXPECT_EQ(o->m_Translator.translate("Program", "VERSION_NAME"), QStringLiteral("HDR Lumentis 5"));
    EXPECT_EQ(o->m_Translator.translate("HDRImagePreview", "Abkürzung Megapixel"), QStringLiteral("MP"));
    // language.ini lives in a folder named after the program, directly under the home directory.
    EXPECT_EQ(COptions::GetLanguageIniPath(), QDir::homePath() + QStringLiteral("/HDR Lumentis 5 Pro/language.ini"));
    QFile ini(COptions::GetLanguageIniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ini.readAll()).trimmed(), QStringLiteral("[General]\nlocale=de_DE"));
}

// System locales map by language onto the supported set. German and French variants go to de_DE
// and fr_FR, and English outside the US goes to en_GB. it_IT, es_ES and en_US map to themselves,
// while pt_BR, it_CH, es_MX and C fall back to en_GB. DE_li shows that case is ignored here.
TEST_F(OptionsTest, SystemLocaleMapsOntoTheSupportedOnes)
{
    struct Case {
        const char* system;
        const char* expected;
    } cases[] = {
        {"de_AT", "de_DE"}, {"de_LU", "de_DE"}, {"DE_li", "de_DE"}, {"de_DE", "de_DE"}, {"en_AU", "en_GB"},
        {"en_IE", "en_GB"}, {"en_CA", "en_GB"}, {"en_ZA", "en_GB"}, {"en_US", "en_US"}, {"fr_BE", "fr_FR"},
        {"fr_CH", "fr_FR"}, {"fr_FR", "fr_FR"}, {"it_IT", "it_IT"}, {"es_ES", "es_ES"}, {"pt_BR", "en_GB"},
        {"it_CH", "en_GB"}, {"es_MX", "en_GB"}, {"C", "en_GB"},
    };
    for (const Case& c : cases) {
        // The file is removed every round, so the system locale decides rather than the choice
        // stored by the previous case.
        QFile::remove(COptions::GetLanguageIniPath());
        COptions::SetSystemLocaleName(QLatin1String(c.system));
        Init();
        EXPECT_EQ(COptions::getInstance()->m_sLocale, QLatin1String(c.expected)) << c.system;
        EXPECT_EQ(COptions::getInstance()->m_Translator.language(), QLatin1String(c.expected)) << c.system;
        EXPECT_EQ(StoredLocale(), QLatin1String(c.expected)) << c.system;
    }
}

TEST_F(OptionsTest, StoredChoiceWinsOverTheSystem)
{
    // A locale stored in language.ini is used even though the system locale de_AT would map to
    // de_DE.
    COptions::SetSystemLocaleName(QStringLiteral("de_AT"));
    WriteLanguageIni(QStringLiteral("locale"), QStringLiteral("it_IT"));
    EXPECT_EQ(Init(), QStringLiteral("Selected Locale: it_IT\n"));
    EXPECT_EQ(COptions::getInstance()->m_Translator.language(), QStringLiteral("it_IT"));
}

// A stored name outside the supported set, including en_us in the wrong case, leads to en_GB. With
// no key, the system locale de_DE applies, but none of these folders contains it. When the
// candidate has no usable file, another locale is chosen: de_DE comes before the others, it_IT
// before es_ES, and en_US before es_ES. The locale chosen is written back.
TEST_F(OptionsTest, MissingTranslationFallsBackToTheFirstUsableLocale)
{
    struct Case {
        const char* stored;  // null: the key is missing
        QStringList available;
        const char* expected;
    } cases[] = {
        {"fr_FR", {"de_DE", "en_GB", "en_US", "it_IT", "es_ES"}, "de_DE"},
        {"fr_FR", {"es_ES", "it_IT"}, "it_IT"},
        {nullptr, {"en_GB"}, "en_GB"},
        {nullptr, {"en_US", "es_ES"}, "en_US"},
        {"xx_XX", {"de_DE", "en_GB"}, "en_GB"},
        {"en_us", {"de_DE", "en_GB", "en_US"}, "en_GB"},  // names are compared exactly
    };
    for (const Case& c : cases) {
        QFile::remove(COptions::GetLanguageIniPath());
        COptions::SetTranslationsFolder(FolderWith(c.available));
        // Without a stored choice another key is written, so the file exists but has no locale
        // entry.
        if (c.stored)
            WriteLanguageIni(QStringLiteral("locale"), QLatin1String(c.stored));
        else
            WriteLanguageIni(QStringLiteral("other"), QStringLiteral("1"));
        EXPECT_EQ(Init(), QStringLiteral("Selected Locale: %1\n").arg(QLatin1String(c.expected)));
        EXPECT_EQ(COptions::getInstance()->m_Translator.language(), QLatin1String(c.expected));
        EXPECT_EQ(StoredLocale(), QLatin1String(c.expected));
    }
}

TEST_F(OptionsTest, WithoutAnyTranslationTheCandidateStays)
{
    // With no usable file at all, the stored candidate fr_FR is kept and written back, and the
    // translator stays empty.
    COptions::SetTranslationsFolder(FolderWith({}));
    WriteLanguageIni(QStringLiteral("locale"), QStringLiteral("fr_FR"));
    EXPECT_EQ(Init(), QStringLiteral("Selected Locale: fr_FR\n"));
    EXPECT_TRUE(COptions::getInstance()->m_Translator.isEmpty());
    EXPECT_EQ(StoredLocale(), QStringLiteral("fr_FR"));
}

TEST_F(OptionsTest, OnlyFilesThatTranslateTheVersionNameCount)
{
    // A locale counts as available only when its file loads and translates VERSION_NAME. An
    // incomplete French file, a plain-text file and a missing file are all rejected, so the stored
    // fr_FR falls back to en_GB, the only usable locale.
    const QString folder = FolderWith({"en_GB"});
    // A French file without "VERSION_NAME" and an Italian file that is not a translation at all.
    QFile::copy(QStringLiteral(LUMENTIS_INCOMPLETE_TRANSLATIONS_DIR) + QStringLiteral("/durorevavoz_fr_FR.qm"),
                folder + QStringLiteral("/durorevavoz_fr_FR.qm"));
    QFile broken(folder + QStringLiteral("/durorevavoz_it_IT.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    COptions::SetTranslationsFolder(folder);

    COptions* o = COptions::getInstance();
    EXPECT_TRUE(o->IsLocaleAvailable(QStringLiteral("en_GB")));
    EXPECT_FALSE(o->IsLocaleAvailable(QStringLiteral("fr_FR")));
    EXPECT_FALSE(o->IsLocaleAvailable(QStringLiteral("it_IT")));
    EXPECT_FALSE(o->IsLocaleAvailable(QStringLiteral("de_DE")));

    WriteLanguageIni(QStringLiteral("locale"), QStringLiteral("fr_FR"));
    Init();
    EXPECT_EQ(o->m_sLocale, QStringLiteral("en_GB"));
}

TEST_F(OptionsTest, SetLocaleIgnoresNamesOutsideTheSix)
{
    // SetLocale writes an accepted name to language.ini at once. Other strings, including an empty
    // one, a bare language and one with a trailing space, leave both the member and the file
    // unchanged.
    COptions* o = COptions::getInstance();
    o->SetLocale(QStringLiteral("es_ES"));
    EXPECT_EQ(o->m_sLocale, QStringLiteral("es_ES"));
    EXPECT_EQ(StoredLocale(), QStringLiteral("es_ES"));
    for (const char* bad : {"pt_BR", "", "de", "de_DE "}) {
        o->SetLocale(QLatin1String(bad));
        EXPECT_EQ(o->m_sLocale, QStringLiteral("es_ES")) << bad;
        EXPECT_EQ(StoredLocale(), QStringLiteral("es_ES")) << bad;
    }
    // Every entry of LOCALES must pass CheckValidLocale.
    for (const char* l : COptions::LOCALES)
        EXPECT_TRUE(COptions::CheckValidLocale(QLatin1String(l)));
}

TEST_F(OptionsTest, SingletonAndSwitches)
{
    // getInstancePtr reports the instance without creating it, while getInstance creates it on
    // first use with both switches on and no locale. destroy may be called twice, and afterwards
    // the pointer is null.
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
    COptions* o = COptions::getInstance();
    EXPECT_EQ(COptions::getInstancePtr(), o);
    EXPECT_EQ(COptions::getInstance(), o);
    EXPECT_TRUE(o->m_bPreviewMode);
    EXPECT_TRUE(o->m_bAutoRecalculation);
    EXPECT_TRUE(o->m_sLocale.isEmpty());
    o->m_bPreviewMode = false;
    o->m_bAutoRecalculation = false;
    Init();  // a new project resets both switches
    EXPECT_TRUE(o->m_bPreviewMode);
    EXPECT_TRUE(o->m_bAutoRecalculation);
    COptions::destroy();
    COptions::destroy();
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
    // Worker threads read the switches while the GUI thread writes them.
    static_assert(std::is_same_v<decltype(o->m_bPreviewMode), std::atomic<bool>>);
    // is_always_lock_free checks at compile time that these atomics never fall back to a lock on
    // the build platform.
    static_assert(std::atomic<bool>::is_always_lock_free);
}

TEST(Folders, BesideTheApplicationFolder)
{
    // GetFolderBesideApplication goes one level up from the application folder, appends the given
    // name and ends the path with a slash. The user folder sits directly under the home directory.
    EXPECT_EQ(Helper::GetFolderBesideApplication(QStringLiteral("/opt/lumentis/bin"), QStringLiteral("translations")),
              QStringLiteral("/opt/lumentis/translations/"));
    EXPECT_EQ(Helper::GetFolderBesideApplication(QStringLiteral("/Applications/HDR.app/Contents/MacOS"),
                                                 QStringLiteral("settings")),
              QStringLiteral("/Applications/HDR.app/Contents/settings/"));
    EXPECT_EQ(Helper::GetUserFolder(), QDir::homePath() + QStringLiteral("/HDR Lumentis 5 Pro"));
}
