/*
 * Keeps the one options object and chooses the interface language. init takes the locale saved in
 * language.ini, or else the system locale mapped onto a supported regional variant. It falls back
 * to en_GB when that locale is not in LOCALES, and then to the first supported locale whose
 * translation loads and is usable. It writes the result back to the file. The translations folder
 * and the system locale name are static overrides (empty means the default), so the choice can be
 * steered without touching the installation.
 */
#include "gui/options.h"
#include "engine/foundation_folders.h"
#include "engine/foundation_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

// getInstance creates this object on its first call and destroy frees it. getInstancePtr never
// creates it, so it returns null before the first getInstance and after destroy.
COptions* COptions::m_pInstance = nullptr;

const char* const COptions::LOCALES[6] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};

namespace
{

// Empty means the installed folder. The override is read on every GetTranslationsFolder call.
QString s_sTranslationsFolder;
QString s_sSystemLocaleName;

// Regional variants that take the supported locale of their language.
struct SLocaleMapping {
    const char* from;
    const char* to;
};
// The entries are applied as text replacements, so "de_CH" becomes "de_DE". An unlisted variant
// such as "pt_BR" stays unchanged and later fails CheckValidLocale.
const SLocaleMapping LOCALE_MAPPINGS[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
    {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
    {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

// This prefix joined with a locale gives the file name QTranslator::load searches for in
// GetTranslationsFolder().
const char* const TRANSLATION_PREFIX = "durorevavoz_";

} // namespace

COptions* COptions::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new COptions();
    return m_pInstance;
}

COptions* COptions::getInstancePtr()
{
    return m_pInstance;
}

void COptions::destroy()
{
    delete m_pInstance;
    // Reset so that a later getInstance builds a fresh object and getInstancePtr yields null.
    m_pInstance = nullptr;
}

QString COptions::GetTranslationsFolder()
{
    return s_sTranslationsFolder.isEmpty() ? Helper::GetTranslationsFolder() : s_sTranslationsFolder;
}

void COptions::SetTranslationsFolder(const QString& folder)
{
    s_sTranslationsFolder = folder;
}

QString COptions::GetSystemLocaleName()
{
    return s_sSystemLocaleName.isEmpty() ? QLocale::system().name() : s_sSystemLocaleName;
}

void COptions::SetSystemLocaleName(const QString& name)
{
    s_sSystemLocaleName = name;
}

QString COptions::GetLanguageIniPath()
{
    return Helper::GetUserFolder() + QStringLiteral("/language.ini");
}

bool COptions::CheckValidLocale(const QString& locale)
{
    // The comparison is exact and case-sensitive, so "en_gb" is rejected.
    for (const char* l : LOCALES) {
        if (locale == QLatin1String(l))
            return true;
    }
    return false;
}

bool COptions::LoadTranslation(QTranslator& translator, const QString& locale)
{
    return translator.load(QLatin1String(TRANSLATION_PREFIX) + locale, GetTranslationsFolder());
}

bool COptions::IsUsable(const QTranslator& translator)
{
    // A file that loads but has no "VERSION_NAME" entry counts as unusable; that entry serves as
    // the probe.
    return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME").isEmpty();
}

bool COptions::IsLocaleAvailable(const QString& locale) const
{
    // A throwaway translator is used so that m_Translator is left untouched.
    QTranslator translator;
    return LoadTranslation(translator, locale) && IsUsable(translator);
}

void COptions::SetLocale(const QString& locale)
{
    // An unsupported locale is ignored silently; neither language.ini nor m_sLocale changes.
    if (!CheckValidLocale(locale))
        return;
    const QString path = GetLanguageIniPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The settings object is scoped so that it is synced and closed before m_sLocale changes.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), locale);
        settings.sync();
    }
    m_sLocale = locale;
}

void COptions::init()
{
    // Both switches are turned back on at every init, whatever their earlier state.
    m_bPreviewMode = true;
    m_bAutoRecalculation = true;

    QString candidate;
    const QString iniPath = GetLanguageIniPath();
    // An existing file wins over the system locale, even when its value is invalid; that case ends
    // as en_GB.
    if (QFile::exists(iniPath)) {
        QSettings settings(iniPath, QSettings::IniFormat);
        candidate = settings.value(QStringLiteral("locale")).toString();
    } else {
        candidate = GetSystemLocaleName();
        for (const SLocaleMapping& m : LOCALE_MAPPINGS)
            candidate.replace(QLatin1String(m.from), QLatin1String(m.to), Qt::CaseInsensitive);
    }
    // For example, "pt_BR" or a missing key in the file ends here as en_GB.
    if (!CheckValidLocale(candidate))
        candidate = QStringLiteral("en_GB");

    LoadTranslation(m_Translator, candidate);
    if (m_Translator.translate("Program", "VERSION_NAME").isEmpty()) {
        // Without a usable translation, the first supported locale that has one.
        for (const char* l : LOCALES) {
            const QString locale = QLatin1String(l);
            // The search follows the order of LOCALES, so de_DE is tried first. If no locale is
            // usable, candidate keeps its value.
            if (IsLocaleAvailable(locale)) {
                candidate = locale;
                LoadTranslation(m_Translator, candidate);
                break;
            }
        }
    }

    Helper::LogLine(QStringLiteral("Selected Locale: ") + candidate);
    // The locale is written on every start, so a choice derived from the system is saved and read
    // back next time.
    SetLocale(candidate);
}
