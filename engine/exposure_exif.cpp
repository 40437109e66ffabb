// Exposure metadata: the sections of the image file as HTML tables for the EXIF
// dock, and the few values the rest of the program uses (camera, ISO, exposure
// time, resolution, capture time, GPS position).
#include "engine/exposure.h"

#include "core/MP_calc.h"
#include "engine/imagefiles.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Opening tag shared by every section table that ParseMetadata builds; each table is closed with
// "</table>" once its last row is added.
const char* const kTableOpen = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";

// Library texts are UTF-8 when they are valid UTF-8, else single bytes.
QString libraryText(const char* text)
{
    if (!text)
        return QString();
    // A stateless decoder keeps no bytes over between calls, so hasError after this single call
    // covers the whole text; one invalid sequence anywhere makes the whole text fall back to one
    // character per byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(text));
    if (utf8.hasError())
        return QString::fromLatin1(text);
    return s;
}

// The leading decimal integer of a text, 0 when it has none.
int leadingInt(const QString& text)
{
    bool ok = false;
    // toInt needs the whole trimmed text to be a number: " 250 " gives 250, while "250 sec" or
    // "1/250" give 0.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// One shutter snapping pass: n becomes the first step m within m +- tolerance.
int snap(int n, int first, int last, int step, int tolerance)
{
    // Every tolerance passed in is below half the step, so at most one m matches per pass.
    // Example: n = 248 in the pass 200..500 step 25 tolerance 12 lands on 250.
    for (int m = first; m <= last; m += step)
        if (n >= m - tolerance && n <= m + tolerance)
            n = m;
    return n;
}

} // namespace

QString CExposure::SnapExposureTime(const QString& text, float* seconds)
{
    // "1/250 sec" parses as slash 1, blank 5, a = 1, b = 250, unit "sec". Without a slash a stays
    // 0 and b is read from the start of the text, so "2 sec" gives b = 2.
    const int slash = text.indexOf('/');
    const int blank = text.lastIndexOf(' ');
    const int a = slash < 0 ? 0 : leadingInt(text.left(slash));
    const int bStart = slash + 1;
    const int b = leadingInt(blank > slash ? text.mid(bStart, blank - bStart) : text.mid(bStart));
    const QString unit = blank < 0 ? QString() : text.mid(blank + 1);

    QString result = text;
    float t = 0.0f;
    // Only a positive fraction is rewritten; otherwise the library text is shown unchanged.
    if (a > 0 && b > 0) {
        t = float(a) / float(b);
        if (t < 1.0f) {
            // A time as short as 1/2147483647 s would overflow the whole number.
            int n = int(std::min(double(1.0f / t), double(INT_MAX)));
            // The passes run from short to long ranges. Example: 98 becomes 100 in the first pass
            // (98..102), and 100 then stays put in the second pass (96..104). Likewise 1245 falls
            // in 751..1249 of the last pass and becomes 1000.
            n = snap(n, 10, 100, 5, 2);
            n = snap(n, 100, 200, 10, 4);
            n = snap(n, 200, 500, 25, 12);
            n = snap(n, 500, 1000, 50, 24);
            n = snap(n, 1000, 10000, 500, 249);
            result = QString::asprintf("1/%i ", n) + unit;
        } else {
            // Times of a second or more are truncated: 5/2 is shown as "2 sec".
            result = QString::asprintf("%i ", int(std::min(double(t), double(INT_MAX)))) + unit;
        }
    }
    if (seconds) {
        // With a == 0 and a nonzero b, the text had no slash and b is the whole seconds, so "2
        // sec" yields 2.0.
        if (a != 0 && b != 0)
            *seconds = float(a) / float(b);
        else if (b == 0)
            *seconds = 0.0f;
        else
            *seconds = float(b);
    }
    return result;
}

// Returns seconds since 1980-01-01 00:00:00, or -1. Example: "1981:03:01 00:00:00" gives 365 + 1 +
// 31 + 28 = 425 days, which is 36720000 seconds.
qint64 CExposure::ExifDateToSeconds(const QString& text)
{
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    QString t = text;
    t.replace(' ', ':');
    const QStringList parts = t.split(':');
    int v[6] = {0, 0, 0, 0, 0, 0}; // year, month, day, hour, minute, second
    for (int i = 0; i < 6; ++i) {
        // The last six fields are used: extra leading fields are ignored. Fewer fields leave the
        // year at 0, which is rejected below.
        const int index = int(parts.size()) - 6 + i;
        if (index >= 0)
            v[i] = leadingInt(parts[index]);
    }
    const int year = v[0], month = v[1], day = v[2];
    // Years outside 1980..2054 are rejected, as is a year read as 0 from a missing or unparsable
    // field.
    if (year < 1980 || year > 2054)
        return -1;
    // The month indexes the month table: a file's impossible month gives no time.
    if (month < 1 || month > 12)
        return -1;
    // (year - 1980 + 3) / 4 counts the leap years 1980..year-1 by the every-fourth-year rule,
    // which holds throughout this range. Example: 1984 gives 1, for 1980 alone.
    qint64 days = qint64(year - 1980) * 365 + (year - 1980 + 3) / 4;
    // The current year's leap day counts only once February is over.
    if (year % 4 == 0 && month >= 3)
        days += 1;
    for (int m = 0; m < month - 1; ++m)
        days += monthDays[m];
    // The day is not range-checked; day 0 subtracts a day.
    days += day - 1;
    return days * 86400 + qint64(v[3]) * 3600 + qint64(v[4]) * 60 + v[5];
}

// "D:M:S.H" becomes unsigned degrees. The digits after the dot are taken as whole hundredths of a
// second, and missing fields count as 0. Example: "48:8:30.25" gives 48 + 8/60 + 30/3600 +
// 25/360000 ≈ 48.1417361. The sum is a float, so only about seven digits of the eight printed are
// meaningful.
QString CExposure::DecimalDegrees(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const QStringList dms = text.split(':');
    const int D = leadingInt(dms.value(0));
    const int M = leadingInt(dms.value(1));
    const QString secondsText = dms.value(2);
    const int dot = secondsText.indexOf('.');
    const int S = leadingInt(dot < 0 ? secondsText : secondsText.left(dot));
    const int H = dot < 0 ? 0 : leadingInt(secondsText.mid(dot + 1));
    const float value = float(D) + float(M) / 60.0f + float(S) / 3600.0f + float(H) / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

QString CExposure::GetGPSNSvalue() const
{
    return DecimalDegrees(m_strGPSLatitude);
}

QString CExposure::GetGPSWEvalue() const
{
    return DecimalDegrees(m_strGPSLongitude);
}

// The output pointers are written only when true is returned.
bool CExposure::GetGPSPosition(double* latitude, double* longitude) const
{
    const QString ns = GetGPSNSvalue();
    const QString we = GetGPSWEvalue();
    if (ns.isEmpty() || we.isEmpty())
        return false;
    double lat = ns.toDouble();
    double lon = we.toDouble();
    // The sign comes only from the reference letters, since DecimalDegrees returns magnitudes.
    if (m_strGPSLatitudeRef.trimmed().startsWith('S', Qt::CaseInsensitive))
        lat = -lat;
    if (m_strGPSLongitudeRef.trimmed().startsWith('W', Qt::CaseInsensitive))
        lon = -lon;
    if (lat < -90.0 || lat > 90.0 || lon < -180.0 || lon > 180.0)
        return false;
    *latitude = lat;
    *longitude = lon;
    return true;
}

// Empty arguments keep the current values, so callers can update only some fields.
void CExposure::SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                           const QString& longitude)
{
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

// Loads once. The flag is set even when nothing could be read, and Reload clears it.
const QMap<int, QString>& CExposure::GetExif()
{
    if (!m_bExifLoaded)
        LoadExif();
    return m_mapExifTitle;
}

void CExposure::LoadExif()
{
    const double start = MP_UI_GetActualTime();
    // The file system's own encoding, so that names with umlauts load.
    const QByteArray path = QFile::encodeName(m_strFilePath);
    FREE_IMAGE_FORMAT fif = ImageFileFormat(path);
    // Formats that cannot be read leave both maps empty.
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
        FIBITMAP* bitmap = nullptr;
        // Only the metadata are read: formats that can leave the pixels out do so,
        // which spares decoding the whole picture.
        const int headerOnly = FreeImage_FIFSupportsNoPixels(fif) ? FIF_LOAD_NOPIXELS : 0;
        // RAW files are opened as their embedded preview. Readable formats not listed here yield
        // no bitmap and no metadata.
        if (fif == FIF_JPEG || fif == FIF_TIFF || fif == FIF_PNG || fif == FIF_GIF)
            bitmap = DecodeImageFileChecked(fif, path, headerOnly, nullptr);
        else if (fif == FIF_RAW)
            bitmap = FreeImage_Load(fif, path.constData(), RAW_PREVIEW);
        if (bitmap) {
            ParseExif(bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    // Set even when no bitmap was read, so a file without metadata is not reopened on every call.
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms LoadExif()\n", MP_UI_CalcTimeDifference(start));
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    // 300 dpi stands unless a resolution tag is found below.
    m_iSourceDPI = 300;
    m_iDestDPI = 300;
    struct Section { FREE_IMAGE_MDMODEL model; const char* title; };
    static const Section sections[] = {
        {FIMD_COMMENTS, "Comments"},          {FIMD_EXIF_MAIN, "Exif - main info"},
        {FIMD_EXIF_EXIF, "Exif - advanced info"}, {FIMD_EXIF_GPS, "Exif GPS"},
        {FIMD_EXIF_INTEROP, "Exif interoperability"}, {FIMD_EXIF_MAKERNOTE, nullptr},
        {FIMD_IPTC, "IPTC/NAA"},              {FIMD_GEOTIFF, "GEOTIFF"},
    };
    // Sections are parsed in table order, and empty ones are skipped. The maker note, which has no
    // fixed title, is named "<Make> Makernote" and is skipped without a Make tag.
    for (const Section& s : sections) {
        if (FreeImage_GetMetadataCount(s.model, bitmap) == 0)
            continue;
        if (s.title) {
            ParseMetadata(bitmap, s.title, s.model);
            continue;
        }
        // The maker note is titled by the camera maker and read only when it is known.
        FITAG* make = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
            continue;
        const QByteArray title =
            (libraryText(FreeImage_TagToString(FIMD_EXIF_MAIN, make, nullptr)) + " Makernote").toUtf8();
        ParseMetadata(bitmap, title.constData(), s.model);
    }
}

void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model)
{
    FITAG* tag = nullptr;
    // A model with no tags returns here before touching either map.
    FIMETADATA* iteration = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!iteration)
        return;
    const bool output = MP_UI_GetShowExecuteKernelOutput() != 0;
    QString table = kTableOpen;
    do {
        const QString key = libraryText(FreeImage_GetTagKey(tag));
        QString value = libraryText(FreeImage_TagToString(model, tag, nullptr));
        QString shown = value;
        if (key == "ExposureTime") {
            shown = SnapExposureTime(value, &m_fExposureTime);
        } else if (key == "XResolution" || key == "YResolution") {
            bool ok = false;
            // XResolution and YResolution both overwrite the resolution, so the later tag wins. A
            // value that is not a plain integer gives 0.
            const int d = value.toInt(&ok);
            m_iSourceDPI = ok ? d : 0;
            m_iDestDPI = m_iSourceDPI;
            if (output)
                printf("%s found: %s|%d\n", qPrintable(key), qPrintable(value), m_iSourceDPI);
        } else if (key == "ISOSpeedRatings" || key == "Tag 0x8832") {
            m_iISOSpeedRatings = leadingInt(value);
        } else if (key == "Make") {
            m_strCameraMaker = value;
        } else if (key == "Model") {
            m_strCameraModel = value;
        } else if (key == "DateTime") {
            m_strDateTime = value;
        } else if (key == "DateTimeOriginal") {
            m_strDateTimeOriginal = value;
        } else if (key == "GPSLatitudeRef") {
            m_strGPSLatitudeRef = value;
        } else if (key == "GPSLongitudeRef") {
            m_strGPSLongitudeRef = value;
        } else if (key == "GPSLatitude") {
            m_strGPSLatitude = value;
        } else if (key == "GPSLongitude") {
            m_strGPSLongitude = value;
        }
        // Texts from the file are escaped before they become HTML.
        const char* description = FreeImage_GetTagDescription(tag);
        if (description)
            table += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                         .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(), libraryText(description).toHtmlEscaped());
        else
            table += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                         .arg(key.toHtmlEscaped(), value.toHtmlEscaped());
    } while (FreeImage_FindNextMetadata(iteration, &tag));
    table += "</table>";
    // The iteration handle is closed before the table is stored.
    FreeImage_FindCloseMetadata(iteration);
    // Both maps are keyed by the model's value, so parsing the same model again replaces its title
    // and table.
    m_mapExifTitle[int(model)] = libraryText(title);
    m_mapExifText[int(model)] = table;
}

void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    // -1 marks a missing time, as it does for a date ExifDateToSeconds rejects.
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iDateTime = -1;
        return;
    }
    m_iDateTime = ExifDateToSeconds(libraryText(FreeImage_TagToString(FIMD_EXIF_MAIN, tag, nullptr)));
}
