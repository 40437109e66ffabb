// The effect chain model and its INI preset file.

#include "postprocessing_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <iterator>

namespace {

// The lines of one INI section as written, sorted.
QStringList sectionLines(const QString& path, const QString& section)
{
    // A failed open is recorded by EXPECT_TRUE without stopping the run, and the loop below still
    // runs on the stream.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    bool inside = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Lines are trimmed so that indentation or trailing blanks change neither the header match
        // nor the compared key lines.
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            // Every header line resets the state, and only an exact bracketed name matches, so any
            // later section ends the collection.
            inside = line == "[" + section + "]";
            continue;
        }
        if (inside && !line.isEmpty())
            lines << line;
    }
    // Sorting makes the comparison independent of the order in which the settings writer emits
    // keys.
    lines.sort();
    return lines;
}

} // namespace

TEST_F(PostProcessingTest, NewPresetIsEmptyWithDefaults)
{
    CPostProcessing pp;
    EXPECT_TRUE(pp.Operators().empty());
    // The empty name and category text are checked under two default locales, so an empty preset
    // gives empty text whatever the locale.
    for (const char* locale : {"de_DE", "en_US"}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(pp.GetDisplayName(), QString());
        EXPECT_EQ(pp.GetDisplayNameWithCategory(), QString());
    }
    EXPECT_FALSE(pp.m_bChanged);
    EXPECT_FALSE(pp.GetStructureFlag());
    EXPECT_EQ(pp.GetSearchTagTranslated(), QString(""));
    SOperator op;
    EXPECT_TRUE(op.active);
    EXPECT_EQ(op.id, 0u);
    EXPECT_TRUE(op.groups.empty());
    // The id stands for the kernel name: the same name always gives the same id, names
    // of different kernels give different ids, and a new name a new id.
    op.SetKernel("MP_calcPixelSharpen");
    // After SetKernel the id is non-zero, unlike the default of 0 checked above.
    const quint32 sharpen = op.id;
    EXPECT_NE(sharpen, 0u);
    SOperator again;
    // The name is built at run time, so equal ids come from the string's content and not from a
    // shared literal.
    again.SetKernel(QString("MP_calcPixel") + QString("Sharpen"));
    EXPECT_EQ(again.id, sharpen);
    QSet<quint32> ids;
    const char* const names[] = {"MP_calcPixelSharpen", "MP_calcPixelSharpenHD", "MP_calcPixelBlur",
                                 "MP_calcPixelTMfattal", "MP_calcPixelVignette", "MP_calcPixelGradationLagrange"};
    for (const char* name : names) {
        SOperator other;
        other.SetKernel(name);
        ids.insert(other.id);
    }
    // Six distinct names must give six ids; any collision would make the set smaller than the
    // array.
    EXPECT_EQ(ids.size(), qsizetype(std::size(names)));
    op.SetKernel("MP_calcPixelVignette");
    EXPECT_NE(op.id, sharpen);
}

TEST_F(PostProcessingTest, DisplayNameFollowsCategoryAndLocale)
{
    CPostProcessing pp;
    // The display name comes back unchanged under fr_FR and de_DE; only a non-empty category is
    // put in front of it, separated by one space.
    pp.SetDisplayName("Natürlich");
    pp.SetCategory("user");
    QLocale::setDefault(QLocale("fr_FR"));
    EXPECT_EQ(pp.GetDisplayName(), QString("Natürlich"));
    pp.SetCategory("Landschaft");
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(pp.GetDisplayName(), QString("Natürlich"));
    EXPECT_EQ(pp.GetDisplayNameWithCategory(), QString("Landschaft Natürlich"));
    pp.SetCategory(QString());
    EXPECT_EQ(pp.GetDisplayNameWithCategory(), QString("Natürlich"));
}

TEST_F(PostProcessingTest, LayerIconIndexReadsBlendModeAndMask)
{
    // mode goes into the first value of the layer group, shapeKind into value 8 * 17 = 136 of the
    // last group, and opacityOnly into value 8 * 3 + 5 = 29; expected is the icon index for that
    // mix.
    struct Case
    {
        float mode;
        float shapeKind;
        float opacityOnly;
        bool withLayer;
        int expected;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, true, 0}, {3.0f, 0.0f, 0.0f, true, 1}, {0.0f, 1.0f, 0.0f, true, 2},
        {7.0f, 2.0f, 0.0f, true, 3}, {0.0f, 0.0f, 0.0f, false, 4}, {0.0f, 1.0f, 0.0f, false, 6},
        {0.5f, 0.0f, 0.0f, true, 0}, {0.0f, 0.0f, 0.7f, true, 0},
    };
    for (const Case& c : cases) {
        CPostProcessing pp;
        SOperator op = c.withLayer ? makeOperator("MP_calcPixelSharpen", {eSLIDER, eCOMBO, eGEO})
                                   : makeOperator("MP_calcPixelSharpen", {eSLIDER, eGEO});
        // Without a layer group the first group is the slider, given 0.5 so that its value cannot
        // pass as a mode.
        op.groups[c.withLayer ? 1 : 0].values[0] = c.withLayer ? c.mode : 0.5f;
        op.groups.back().values[8 * 17] = c.shapeKind; // shape 17
        op.groups.back().values[8 * 3 + 5] = c.opacityOnly;
        pp.Operators().push_back(op);
        EXPECT_EQ(pp.GetLayerIconIndex(0), c.expected) << c.mode << " " << c.shapeKind;
        // Index -1, and index 1 with a single operator, fall outside the chain and both give icon
        // 4.
        EXPECT_EQ(pp.GetLayerIconIndex(-1), 4);
        EXPECT_EQ(pp.GetLayerIconIndex(1), 4);
    }
    CPostProcessing pp;
    // A default operator has no groups and also gives 4.
    pp.Operators().push_back(SOperator());
    EXPECT_EQ(pp.GetLayerIconIndex(0), 4);
}

TEST_F(PostProcessingTest, GroupNamesRunFromDigitsToLetters)
{
    // Indexes 0 to 9 give digits and 10 to 15 give the letters a to f; 16 gives empty text, while
    // -3 is still formatted as its number.
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(0), QString("Parameter_0"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(9), QString("Parameter_9"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(10), QString("Parameter_a"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(15), QString("Parameter_f"));
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(16), QString());
    EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(-3), QString("Parameter_-3"));
}

TEST_F(PostProcessingTest, PresetFileHoldsTheExampleKeys)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/preset.ini";
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.SetDisplayName("Beispiel");
    pp.SetCategory("Basis");
    pp.SetTimeStamp(1234);
    // With no slider, the combo group and the mask group become Parameter_0 and Parameter_1 in the
    // file.
    SOperator op = makeOperator("MP_calcPixelautomaticbwpoint", {eCOMBO, eGEO});
    op.type = 3;
    op.readBWPoint = true;
    pp.Operators().push_back(op);
    // The call with false writes to the path given by SetSettingsPath.
    pp.ToSettings(false);

    // The combo is written as eType=5 and the mask as eType=6. A value is stored times 1000 under
    // a 1-based array index, so a combo of {0, 100} gives size=2 and only entry 2 with 100000. The
    // mask's size is 0.
    QStringList expected = {"Kernel=MP_calcPixelautomaticbwpoint",
                            "eType=3",
                            "bActive=true",
                            "iprecalcSmooth=0",
                            "bReadBWPoint=true",
                            "bCalcBW=false",
                            "bCalcGradation=false",
                            "Parameter_0\\eType=5",
                            "Parameter_0\\pfValues\\2\\uiValue=100000",
                            "Parameter_0\\pfValues\\size=2",
                            "Parameter_1\\eType=6",
                            "Parameter_1\\pfValues\\size=0"};
    expected.sort();
    EXPECT_EQ(sectionLines(path, "Operator_000000"), expected);
    const QStringList general = sectionLines(path, "General");
    // Only membership is checked, so the General section may hold further keys.
    for (const char* line : {"TimeStamp=1234", "DisplayName=Beispiel", "Category=Basis", "VersionMajor=5",
                             "VersionMinor=52", "VersionBuild=2653", "VersionFamily=0"})
        EXPECT_TRUE(general.contains(line)) << line;
}

TEST_F(PostProcessingTest, PresetValuesRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/roundtrip.ini";
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    SOperator op = makeOperator("MP_calcPixelLocalContrast", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    // 0.0004 times 1000 rounds to 0, yet the non-zero float keeps its entry; only exact zeros are
    // left out.
    op.groups[1].values[0] = 0.0004f; // written as 0, entry kept
    for (int k = 0; k < 12; ++k)
        op.groups[2].values[k] = 0.1f * float(k % 6);
    op.groups[4].values[255] = 0.25f; // only the last of 256
    op.precalcSmooth = 1;
    op.calcBW = true;
    pp.Operators().push_back(op);
    pp.Operators().push_back(makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO}));
    pp.Operators().back().active = false;
    pp.ToSettings(false);

    QSettings raw(path, QSettings::IniFormat);
    // The slider's 0.5 becomes size 1 and entry 1 with 500.
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_1/pfValues/1/uiValue").toUInt(), 0u);
    EXPECT_TRUE(raw.contains("Operator_000000/Parameter_1/pfValues/1/uiValue"));
    // size counts all 256 values, but only the single non-zero one gets a uiValue key.
    EXPECT_EQ(raw.value("Operator_000000/Parameter_4/pfValues/size").toInt(), 256);
    raw.beginGroup("Operator_000000/Parameter_4/pfValues");
    int entries = 0;
    for (const QString& g : raw.childGroups())
        entries += raw.contains(g + "/uiValue") ? 1 : 0;
    raw.endGroup();
    EXPECT_EQ(entries, 1);

    CPostProcessing back;
    back.SetSettingsPath(path);
    // true here means that every kernel in the file was accepted.
    ASSERT_TRUE(back.FromSettings());
    ASSERT_EQ(back.Operators().size(), 2u);
    const SOperator& a = back.Operators()[0];
    EXPECT_EQ(a.kernel, QString("MP_calcPixelLocalContrast"));
    // The id is derived again from the kernel name on reading, so it equals the id computed before
    // writing.
    EXPECT_EQ(a.id, op.id);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.precalcSmooth, 1);
    EXPECT_TRUE(a.calcBW);
    ASSERT_EQ(a.groups.size(), 5u);
    EXPECT_FLOAT_EQ(a.groups[0].values[0], 0.5f);
    // An entry kept with 0 reads back as exactly zero.
    EXPECT_EQ(a.groups[1].values[0], 0.0f);
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(a.groups[2].values[k], op.groups[2].values[k], 0.0011f);
    EXPECT_FLOAT_EQ(a.groups[3].values[1], 100.0f);
    EXPECT_FLOAT_EQ(a.groups[4].values[255], 0.25f);
    EXPECT_FALSE(back.Operators()[1].active);
}

TEST_F(PostProcessingTest, ReaderHandlesGapsOverlongGroupsAndMissingMasks)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/odd.ini";
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("DisplayName", "Odd");
        s.setValue("Operator_000000/Kernel", "MP_calcPixelGradationLagrange");
        s.setValue("Operator_000000/bActive", true);
        s.setValue("Operator_000000/Parameter_0/eType", 2);
        s.beginGroup("Operator_000000/Parameter_0");
        // Twenty entries of 100 to 2000 are written, and the spline group keeps only the first
        // twelve: entry 12 reads as 1200 / 1000 = 1.2 and value 12 is zero.
        s.beginWriteArray("pfValues", 20);
        for (int i = 0; i < 20; ++i) {
            s.setArrayIndex(i);
            s.setValue("uiValue", 100 * (i + 1));
        }
        s.endArray();
        s.endGroup();
        s.setValue("Operator_000000/Parameter_1/eType", 9); // unknown kind: dropped
        // eType 5 is a combo; no mask group is written, so the reader appends one.
        s.setValue("Operator_000000/Parameter_2/eType", 5);
        // Operator_000001 is missing: Operator_000002 is never read.
        s.setValue("Operator_000002/Kernel", "MP_calcPixelSharpen");
    }
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    testing::internal::CaptureStdout();
    // Gaps, an unknown group type and an added mask still count as a success.
    EXPECT_TRUE(pp.FromSettings());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MP_calcPixelGradationLagrange - added missing eGEO Param"), std::string::npos);
    ASSERT_EQ(pp.Operators().size(), 1u);
    const SOperator& op = pp.Operators()[0];
    ASSERT_EQ(op.groups.size(), 3u);
    EXPECT_EQ(op.groups[0].type, eSPLINE);
    EXPECT_FLOAT_EQ(op.groups[0].values[11], 1.2f);
    EXPECT_EQ(op.groups[0].values[12], 0.0f);
    EXPECT_EQ(op.groups[1].type, eCOMBO);
    EXPECT_EQ(op.groups[2].type, eGEO);
    // A key written without a group lands in the General section, which is where the display name
    // is read.
    EXPECT_EQ(pp.GetDisplayName().isEmpty(), false);
}

TEST_F(PostProcessingTest, ReaderCutsMoreThanElevenGroupsKeepingTheMask)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/wide.ini";
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("Operator_000000/Kernel", "MP_calcPixelColorPalette");
        s.setValue("Operator_000000/bActive", true);
        // Fourteen groups are written: thirteen of type 0 and a mask of type 6 last; from index 10
        // on the group names use letters.
        for (int k = 0; k < 14; ++k) {
            const QString g = "Operator_000000/" + CPostProcessing::GetGroupNameByIndex(k);
            s.setValue(g + "/eType", k == 13 ? 6 : 0);
            s.beginGroup(g);
            s.beginWriteArray("pfValues", 1);
            s.setArrayIndex(0);
            s.setValue("uiValue", 10 * (k + 1));
            s.endArray();
            s.endGroup();
        }
    }
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    testing::internal::CaptureStdout();
    pp.FromSettings();
    const std::string out = testing::internal::GetCapturedStdout();
    // The log reports the cut, and groups 0 to 9 stay as they were.
    EXPECT_NE(out.find("cut to 11"), std::string::npos);
    ASSERT_EQ(pp.Operators().size(), 1u);
    const SOperator& op = pp.Operators()[0];
    ASSERT_EQ(op.groups.size(), 11u);
    EXPECT_FLOAT_EQ(op.groups[9].values[0], 0.1f);
    EXPECT_EQ(op.groups[10].type, eGEO);
    // Slot 10 gets the mask from index 13, with 140 / 1000 = 0.14.
    EXPECT_FLOAT_EQ(op.groups[10].values[0], 0.14f);
}

TEST_F(PostProcessingTest, UnknownKernelIsLeftOutWithLogLine)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/unknown.ini";
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.Operators().push_back(makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO}));
    pp.Operators().push_back(makeOperator("MP_calcPixelNoSuchEffect", {eSLIDER, eCOMBO, eGEO}));
    pp.Operators().push_back(makeOperator("MP_calcPixelGradationLagrange", {eSPLINE, eCOMBO, eGEO}));
    pp.ToSettings(false);

    // The catalogue tells the reader which kernels exist; every name except the fake one is
    // accepted.
    listener.catalogue = [](const QString& k) { return k != "MP_calcPixelNoSuchEffect"; };
    CPostProcessing back;
    back.SetSettingsPath(path);
    testing::internal::CaptureStdout();
    // An unknown effect makes the read return false, but the known effects still load in their
    // file order, so the gradation moves to index 1.
    EXPECT_FALSE(back.FromSettings());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find((path + " - Missing Effect: MP_calcPixelNoSuchEffect").toStdString()), std::string::npos);
    ASSERT_EQ(back.Operators().size(), 2u);
    EXPECT_EQ(back.Operators()[1].kernel, QString("MP_calcPixelGradationLagrange"));
}

TEST_F(PostProcessingTest, UserPresetWriteMarksOnlyTheFile)
{
    QTemporaryDir dir;
    CPostProcessing pp;
    pp.SetSettingsPath(dir.path() + "/own.ini");
    pp.SetCategory("Basis");
    pp.SetTimeStamp(77);
    const uint before = uint(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    // With true the preset goes to the given file as a user preset. The file gets category user
    // and the current time, while the object keeps its path, its category, its time stamp and
    // writes no file of its own.
    pp.ToSettings(dir.path() + "/export.ini", true);
    EXPECT_EQ(pp.GetSettingsPath(), dir.path() + "/own.ini");
    EXPECT_FALSE(QFile::exists(dir.path() + "/own.ini"));
    QSettings exported(dir.path() + "/export.ini", QSettings::IniFormat);
    EXPECT_EQ(exported.value("Category").toString(), QString("user"));
    EXPECT_GE(exported.value("TimeStamp").toUInt(), before);
    EXPECT_EQ(pp.GetCategory(), QString("Basis"));
    EXPECT_EQ(pp.GetTimeStamp(), 77u);

    pp.SetCategory("user");
    // When the category is already user, the object's time stamp of 77 is written unchanged.
    pp.ToSettings(dir.path() + "/user.ini", true);
    QSettings user(dir.path() + "/user.ini", QSettings::IniFormat);
    EXPECT_EQ(user.value("TimeStamp").toUInt(), 77u);
}

TEST_F(PostProcessingTest, AppendingAFileKeepsHeaderAndChain)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.ini";
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.SetDisplayName("Erster");
    pp.Operators().push_back(makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO}));
    pp.ToSettings(false);
    pp.SetDisplayName("Geändert");
    // Reading a file with a path appends its effects to the chain (1 + 1 = 2) and keeps the
    // current display name and settings path.
    pp.FromSettings(path);
    EXPECT_EQ(pp.Operators().size(), 2u);
    EXPECT_EQ(pp.GetDisplayName(), QString("Geändert"));
    EXPECT_EQ(pp.GetSettingsPath(), path);

    CPostProcessing missing;
    missing.SetSettingsPath(dir.path() + "/none.ini");
    // A file that does not exist reads as a success with an empty chain.
    EXPECT_TRUE(missing.FromSettings());
    EXPECT_TRUE(missing.Operators().empty());
}

TEST_F(PostProcessingTest, PresetKeysCompareWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/case.ini";
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("displayname", "Klein");
        s.setValue("operator_000000/KERNEL", "MP_calcPixelSharpen");
        s.setValue("operator_000000/bactive", true);
        s.setValue("operator_000000/parameter_0/ETYPE", 0);
        // The size and entry 1 are set directly, in other letter case; 750 reads back as 0.75.
        s.setValue("operator_000000/parameter_0/PfValues/size", 1);
        s.setValue("operator_000000/parameter_0/PfValues/1/UIVALUE", 750);
        s.setValue("operator_000000/parameter_1/etype", 6);
    }
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    // Every key above differs from the writer's spelling only in letter case, and the reader still
    // finds each one.
    EXPECT_TRUE(pp.FromSettings());
    pp.SetCategory("user");
    EXPECT_EQ(pp.GetDisplayName(), QString("Klein"));
    ASSERT_EQ(pp.Operators().size(), 1u);
    const SOperator& op = pp.Operators()[0];
    EXPECT_EQ(op.kernel, QString("MP_calcPixelSharpen"));
    EXPECT_TRUE(op.active);
    ASSERT_EQ(op.groups.size(), 2u);
    EXPECT_FLOAT_EQ(op.groups[0].values[0], 0.75f);
    // A lower-case etype of 6 still gives a mask group.
    EXPECT_EQ(op.groups[1].type, eGEO);
}
