// Hand-held brackets with a known answer: every frame of the sets is the scene moved
// and turned by the amounts in its truth.json. After the alignment with the options
// dialog's defaults, every pixel of every aligned frame must show the scene point that
// the master shows at the same pixel, within one pixel (RMS over the cropped picture).
//
// The instrument: the correction the alignment applied to a frame is read back from
// the pictures themselves. Patches of the aligned frame are found again in the frame
// as it was loaded (same exposure, so a plain patch match), an affine map is fitted to
// those positions, and every pixel is taken through that map and the frame's truth.
// The instrument is checked first on a frame moved and turned by a known amount.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"

#include "listener_support.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

// One frame's truth: pixel (x, y) of the file shows the scene point
// R(a) ((x, y) + margin - c) + c + (dx, dy), c the centre before the border crop.
struct TruthFrame
{
    double dx = 0, dy = 0, degrees = 0;
    QString file;
};

struct TruthSet
{
    std::vector<TruthFrame> frames;
    double margin = 0;
};

TruthSet truthRead(const QString& folder)
{
    TruthSet set;
    QFile f(folder + "/truth.json");
    if (!f.open(QIODevice::ReadOnly))
        return set;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    set.margin = root.value("crop_margin_px").toDouble();
    for (const QJsonValue& v : root.value("frames").toArray()) {
        const QJsonObject o = v.toObject();
        set.frames.push_back({o.value("dx").toDouble(), o.value("dy").toDouble(), o.value("rot_deg").toDouble(),
                              o.value("file").toString()});
    }
    return set;
}

struct TruthPoint
{
    double x, y;
};

// The scene point that pixel p of a file of w x h pixels shows.
TruthPoint truthScene(const TruthFrame& t, double margin, int w, int h, TruthPoint p)
{
    const double cx = (w + 2 * margin) * 0.5, cy = (h + 2 * margin) * 0.5;
    const double a = t.degrees / 180.0 * M_PI, c = std::cos(a), s = std::sin(a);
    const double x = p.x + margin - cx, y = p.y + margin - cy;
    return {c * x - s * y + cx + t.dx, s * x + c * y + cy + t.dy};
}

// A grey plane (the green channel) of an RGB48 picture.
struct TruthPlane
{
    int w = 0, h = 0;
    std::vector<float> v;
    float at(int x, int y) const { return v[size_t(y) * size_t(w) + size_t(x)]; }
};

TruthPlane truthGreen(const unsigned short* rgb, int w, int h)
{
    TruthPlane p{w, h, std::vector<float>(size_t(w) * size_t(h))};
    for (size_t i = 0; i < p.v.size(); ++i)
        p.v[i] = float(rgb[i * 3 + 1]);
    return p;
}

TruthPlane truthShrink(const TruthPlane& p, int f)
{
    TruthPlane s{p.w / f, p.h / f, {}};
    s.v.assign(size_t(s.w) * size_t(s.h), 0.0f);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            float sum = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i)
                    sum += p.at(x * f + i, y * f + j);
            s.v[size_t(y) * size_t(s.w) + size_t(x)] = sum / float(f * f);
        }
    return s;
}

// Sum of squared differences of the zero-mean patches of radius r around a(x, y) and
// b(x + ox, y + oy); infinity where the patch leaves b.
double truthSsd(const TruthPlane& a, const TruthPlane& b, int x, int y, int ox, int oy, int r)
{
    if (x + ox - r < 0 || y + oy - r < 0 || x + ox + r >= b.w || y + oy + r >= b.h)
        return HUGE_VAL;
    double ma = 0, mb = 0;
    const int n = (2 * r + 1) * (2 * r + 1);
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            ma += a.at(x + i, y + j);
            mb += b.at(x + ox + i, y + oy + j);
        }
    ma /= n;
    mb /= n;
    double s = 0;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            const double d = (a.at(x + i, y + j) - ma) - (b.at(x + ox + i, y + oy + j) - mb);
            s += d * d;
        }
    return s;
}

// Where the patch of `a` around (x, y) lies in `b`, to a fraction of a pixel; false
// for a patch without structure or without a clear best place.
bool truthFind(const TruthPlane& a, const TruthPlane& b, const TruthPlane& a4, const TruthPlane& b4, int x, int y,
               TruthPoint& found)
{
    constexpr int kR = 16, kCoarseR = 4, kCoarseRange = 14, kFineRange = 4;
    double mean = 0, sq = 0;
    for (int j = -kR; j <= kR; ++j)
        for (int i = -kR; i <= kR; ++i) {
            const double v = a.at(x + i, y + j);
            mean += v;
            sq += v * v;
        }
    const int n = (2 * kR + 1) * (2 * kR + 1);
    mean /= n;
    if (sq / n - mean * mean < 400.0 * 400.0)
        return false; // an even patch: sky or water
    double best = HUGE_VAL;
    int cx = 0, cy = 0;
    for (int oy = -kCoarseRange; oy <= kCoarseRange; ++oy)
        for (int ox = -kCoarseRange; ox <= kCoarseRange; ++ox) {
            const double s = truthSsd(a4, b4, x / 4, y / 4, ox, oy, kCoarseR);
            if (s < best)
                best = s, cx = ox, cy = oy;
        }
    if (!(best < HUGE_VAL))
        return false;
    double ssd[2 * kFineRange + 1][2 * kFineRange + 1];
    best = HUGE_VAL;
    int bx = 0, by = 0;
    for (int oy = -kFineRange; oy <= kFineRange; ++oy)
        for (int ox = -kFineRange; ox <= kFineRange; ++ox) {
            const double s = truthSsd(a, b, x, y, cx * 4 + ox, cy * 4 + oy, kR);
            ssd[oy + kFineRange][ox + kFineRange] = s;
            if (s < best)
                best = s, bx = ox, by = oy;
        }
    if (!(best < HUGE_VAL) || std::abs(bx) == kFineRange || std::abs(by) == kFineRange)
        return false;
    auto vertex = [](double l, double m, double r) {
        const double den = l - 2 * m + r;
        return den > 0 ? std::clamp(0.5 * (l - r) / den, -0.5, 0.5) : 0.0;
    };
    const double* row = ssd[by + kFineRange];
    const double fx = vertex(row[bx + kFineRange - 1], row[bx + kFineRange], row[bx + kFineRange + 1]);
    const double fy = vertex(ssd[by + kFineRange - 1][bx + kFineRange], ssd[by + kFineRange][bx + kFineRange],
                             ssd[by + kFineRange + 1][bx + kFineRange]);
    found = {x + cx * 4 + bx + fx, y + cy * 4 + by + fy};
    return true;
}

// q = (a[0] + a[1] x + a[2] y, a[3] + a[4] x + a[5] y).
struct TruthAffine
{
    double a[6] = {0, 1, 0, 0, 0, 1};
    TruthPoint map(TruthPoint p) const { return {a[0] + a[1] * p.x + a[2] * p.y, a[3] + a[4] * p.x + a[5] * p.y}; }
};

// Least squares of one output coordinate over (1, x, y), by the normal equations.
bool truthSolve(const std::vector<TruthPoint>& from, const std::vector<double>& to, double out[3])
{
    double m[3][4] = {};
    for (size_t k = 0; k < from.size(); ++k) {
        const double r[3] = {1.0, from[k].x, from[k].y};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += r[i] * r[j];
            m[i][3] += r[i] * to[k];
        }
    }
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[p][c]))
                p = r;
        if (std::fabs(m[p][c]) < 1e-9)
            return false;
        std::swap(m[c], m[p]);
        for (int r = 0; r < 3; ++r)
            if (r != c) {
                const double f = m[r][c] / m[c][c];
                for (int j = c; j < 4; ++j)
                    m[r][j] -= f * m[c][j];
            }
    }
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][3] / m[i][i];
    return true;
}

// The correction that turned `loaded` into `aligned`: pixel p of the aligned picture
// shows pixel map(p) of the loaded one.
bool truthCorrection(const TruthPlane& aligned, const TruthPlane& loaded, TruthAffine& out)
{
    const TruthPlane a4 = truthShrink(aligned, 4), b4 = truthShrink(loaded, 4);
    std::vector<TruthPoint> from, to;
    constexpr int kMargin = 80, kCols = 14, kRows = 10;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const int x = kMargin + (aligned.w - 2 * kMargin) * i / (kCols - 1);
            const int y = kMargin + (aligned.h - 2 * kMargin) * j / (kRows - 1);
            TruthPoint q;
            if (truthFind(aligned, loaded, a4, b4, x, y, q)) {
                from.push_back({double(x), double(y)});
                to.push_back(q);
            }
        }
    // Fit, drop the points more than 1.5 px off the fit, fit again.
    for (int round = 0; round < 3; ++round) {
        if (from.size() < 8)
            return false;
        std::vector<double> tx, ty;
        for (const TruthPoint& q : to) {
            tx.push_back(q.x);
            ty.push_back(q.y);
        }
        if (!truthSolve(from, tx, out.a) || !truthSolve(from, ty, out.a + 3))
            return false;
        std::vector<TruthPoint> keptFrom, keptTo;
        for (size_t k = 0; k < from.size(); ++k) {
            const TruthPoint m = out.map(from[k]);
            if (std::hypot(m.x - to[k].x, m.y - to[k].y) <= 1.5) {
                keptFrom.push_back(from[k]);
                keptTo.push_back(to[k]);
            }
        }
        from.swap(keptFrom);
        to.swap(keptTo);
    }
    return from.size() >= 8;
}

// RMS over the picture (a grid of every 4th pixel) of the distance between the scene
// points that the aligned frame and the aligned master show at the same pixel.
double truthResidual(const TruthSet& set, int frame, int master, int fileW, int fileH, int w, int h,
                     const TruthAffine& frameMap, const TruthAffine& masterMap)
{
    double sum = 0;
    long n = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const TruthPoint p{double(x), double(y)};
            const TruthPoint a = truthScene(set.frames[size_t(frame)], set.margin, fileW, fileH, frameMap.map(p));
            const TruthPoint b = truthScene(set.frames[size_t(master)], set.margin, fileW, fileH, masterMap.map(p));
            sum += (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
            ++n;
        }
    return std::sqrt(sum / double(std::max(1L, n)));
}

QVector<SExposure> truthEntries(const QString& folder, const TruthSet& set)
{
    QVector<SExposure> v;
    for (const TruthFrame& f : set.frames)
        v.append(SExposure{folder + "/" + f.file, nullptr, -1.0f});
    return v;
}

int truthFrameOf(const TruthSet& set, const CExposure* e)
{
    for (size_t i = 0; i < set.frames.size(); ++i)
        if (e->m_strFileName.endsWith(set.frames[i].file))
            return int(i);
    return -1;
}

class SeriesAlignTruth : public ::testing::Test
{
protected:
    O options;
    void SetUp() override
    {
        StartCoreOnce();
        SetPlainMergeModes();
        IExposure::SetPreviewSwitch(true);
        options.SetDefaultValues();
        g_pRAWDevelopment = &options;
    }
    void TearDown() override { g_pRAWDevelopment = nullptr; }
};

} // namespace

TEST_F(SeriesAlignTruth, InstrumentReadsAKnownMoveAndTurn)
{
    // The EV 0 frame of a set, moved and turned by a known amount with a plain
    // bilinear resampling: the instrument must read the map back, and a frame that
    // undoes its own truth must come out at (almost) no residual.
    const QString folder = QStringLiteral(LUMENTIS_TESTDATA "/synth-mttam-handheld5");
    const TruthSet set = truthRead(folder);
    ASSERT_EQ(set.frames.size(), 5u);
    CExposureSeries s;
    QVector<SExposure> v = truthEntries(folder, set);
    v.resize(1);
    v[0].strFileName = folder + "/" + set.frames[2].file;
    s.AddSeries(v);
    const CExposure* e = nullptr;
    for (const CExposure* x : s.m_vecExposures)
        if (!x->m_bSynthetic)
            e = x;
    ASSERT_NE(e, nullptr);
    const int w = e->m_iWidth, h = e->m_iHeight;
    const TruthPlane loaded = truthGreen(e->m_pBuffer, w, h);

    struct Case
    {
        double dx, dy, degrees;
    };
    for (const Case c : {Case{7.0, -3.0, 0.0}, Case{-4.5, 2.25, 0.3}, Case{0.0, 0.0, -0.8}}) {
        // moved(p) = loaded(R p + t) about the centre.
        const double a = c.degrees / 180.0 * M_PI, ca = std::cos(a), sa = std::sin(a);
        const double cx = w * 0.5, cy = h * 0.5;
        TruthAffine expected;
        expected.a[1] = ca, expected.a[2] = -sa, expected.a[0] = cx - ca * cx + sa * cy + c.dx;
        expected.a[4] = sa, expected.a[5] = ca, expected.a[3] = cy - sa * cx - ca * cy + c.dy;
        TruthPlane moved{w, h, std::vector<float>(size_t(w) * size_t(h), 0.0f)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TruthPoint q = expected.map({double(x), double(y)});
                const int ix = int(std::floor(q.x)), iy = int(std::floor(q.y));
                if (ix < 0 || iy < 0 || ix >= w - 1 || iy >= h - 1)
                    continue;
                const float fx = float(q.x - ix), fy = float(q.y - iy);
                moved.v[size_t(y) * size_t(w) + size_t(x)] =
                    (loaded.at(ix, iy) * (1 - fx) + loaded.at(ix + 1, iy) * fx) * (1 - fy) +
                    (loaded.at(ix, iy + 1) * (1 - fx) + loaded.at(ix + 1, iy + 1) * fx) * fy;
            }
        TruthAffine read;
        ASSERT_TRUE(truthCorrection(moved, loaded, read)) << c.dx << " " << c.dy << " " << c.degrees;
        double worst = 0;
        for (int y = 0; y < h; y += 16)
            for (int x = 0; x < w; x += 16) {
                const TruthPoint p = read.map({double(x), double(y)}), q = expected.map({double(x), double(y)});
                worst = std::max(worst, std::hypot(p.x - q.x, p.y - q.y));
            }
        EXPECT_LT(worst, 0.25) << c.dx << " " << c.dy << " " << c.degrees;
    }

    // The truth's own convention on the loaded pictures: frame 1 taken back through
    // its truth to the master's pixels matches the master far better than as taken.
    QVector<SExposure> pair = truthEntries(folder, set);
    CExposureSeries two;
    QVector<SExposure> framesOneTwo{pair[1], pair[2]};
    two.AddSeries(framesOneTwo);
    const CExposure* frame1 = nullptr;
    const CExposure* frame2 = nullptr;
    for (const CExposure* x : two.m_vecExposures) {
        if (x->m_bSynthetic)
            continue; // a series of two gets a made-up third exposure
        (truthFrameOf(set, x) == 1 ? frame1 : frame2) = x;
    }
    ASSERT_TRUE(frame1 && frame2);
    const TruthPlane p1 = truthGreen(frame1->m_pBuffer, w, h), p2 = truthGreen(frame2->m_pBuffer, w, h);
    const TruthFrame& t1 = set.frames[1];
    const double a = t1.degrees / 180.0 * M_PI, ca = std::cos(a), sa = std::sin(a);
    const double cx = w * 0.5 + set.margin, cy = h * 0.5 + set.margin;
    auto correlation = [&](bool undo) {
        double sa2 = 0, sb2 = 0, sab = 0, ma = 0, mb = 0;
        std::vector<std::pair<float, float>> pairs;
        for (int y = 40; y < h - 40; y += 2)
            for (int x = 40; x < w - 40; x += 2) {
                TruthPoint q{double(x), double(y)};
                if (undo) { // T1(q) = scene of master pixel (x, y)
                    const TruthPoint s = truthScene(set.frames[2], set.margin, w, h, q);
                    const double u = s.x - cx - t1.dx, v = s.y - cy - t1.dy;
                    q = {ca * u + sa * v + cx - set.margin, -sa * u + ca * v + cy - set.margin};
                }
                const int ix = int(std::lround(q.x)), iy = int(std::lround(q.y));
                pairs.push_back({p1.at(ix, iy), p2.at(x, y)});
                ma += pairs.back().first;
                mb += pairs.back().second;
            }
        ma /= double(pairs.size());
        mb /= double(pairs.size());
        for (const auto& [u, v] : pairs) {
            sab += (u - ma) * (v - mb);
            sa2 += (u - ma) * (u - ma);
            sb2 += (v - mb) * (v - mb);
        }
        return sab / std::sqrt(sa2 * sb2);
    };
    const double taken = correlation(false), undone = correlation(true);
    EXPECT_GT(undone, 0.9);
    EXPECT_GT(undone, taken + 0.03) << taken;
    printf("truth convention: correlation %.3f as taken, %.3f undone\n", taken, undone);
}

TEST_F(SeriesAlignTruth, HandHeldFramesLandWithinAPixelWithTheDialogDefaults)
{
    for (const char* name : {"synth-mttam-handheld5", "synth-goldengate-handheld5-s29"}) {
        SCOPED_TRACE(name);
        const QString folder = QStringLiteral(LUMENTIS_TESTDATA "/") + name;
        const TruthSet set = truthRead(folder);
        ASSERT_EQ(set.frames.size(), 5u);
        CExposureSeries s;
        QVector<SExposure> all = truthEntries(folder, set);
        s.AddSeries(all);
        ASSERT_EQ(s.m_vecExposures.size(), 5);
        const int fileW = s.m_iWidth, fileH = s.m_iHeight;
        std::vector<TruthPlane> loaded(5);
        std::vector<int> frameOf(5);
        int master = -1;
        for (int i = 0; i < 5; ++i) {
            const CExposure* e = s.m_vecExposures[i];
            frameOf[size_t(i)] = truthFrameOf(set, e);
            ASSERT_GE(frameOf[size_t(i)], 0);
            loaded[size_t(i)] = truthGreen(e->m_pBuffer, fileW, fileH);
            if (e->m_bMaster)
                master = i;
        }
        ASSERT_GE(master, 0);

        s.AlignAndOptimizeFromDialog(nullptr, true);

        const int w = s.m_iWidth, h = s.m_iHeight;
        EXPECT_GT(w, fileW * 3 / 4);
        EXPECT_GT(h, fileH * 3 / 4);
        TruthAffine masterMap;
        ASSERT_TRUE(truthCorrection(truthGreen(s.m_vecExposures[master]->m_pBuffer, w, h), loaded[size_t(master)],
                                    masterMap));
        for (int i = 0; i < 5; ++i) {
            if (i == master)
                continue;
            const int frame = frameOf[size_t(i)];
            TruthAffine map;
            ASSERT_TRUE(truthCorrection(truthGreen(s.m_vecExposures[i]->m_pBuffer, w, h), loaded[size_t(i)], map))
                << frame;
            const TruthAffine identity;
            const double before =
                truthResidual(set, frame, frameOf[size_t(master)], fileW, fileH, fileW, fileH, identity, identity);
            const double after =
                truthResidual(set, frame, frameOf[size_t(master)], fileW, fileH, w, h, map, masterMap);
            printf("%s frame %d: residual %.3f px (%.3f px before the alignment)\n", name, frame, after, before);
            EXPECT_LE(after, 1.0) << "frame " << frame;
        }
    }
}
