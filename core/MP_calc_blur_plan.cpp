// Strip planner of the box blurs.

#include "core/MP_calc_blur_plan.h"

#include "core/MP_calc_tables.h"

namespace MP_blur {

namespace {

constexpr size_t kStripRingBytes = size_t(512) << 10; // ring of one strip: fits the core's own cache
constexpr size_t kStripRingLimit = size_t(1) << 20;   // larger rings: two stages instead
// Working memory of one task's chained strip: most of the core's own cache.
// Wider strips add fewer columns for the later passes' windows.
constexpr size_t kFusedBytes = size_t(768) << 10;

// Cuts W columns into strips, `tasks` of them per round: more strips per task
// while the memory of one strip (`bytes(width)`, asked first for the width
// chosen) is above `limit` and narrower strips would stay at least `minWidth`
// wide. Fills `cut` with the strips' first columns and W; returns the widest.
template <class Bytes>
int cutStrips(int W, int tasks, size_t limit, int minWidth, const Bytes& bytes, int& stripsPerTask, int& strips,
              std::vector<int>& cut)
{
    int perTask = 1;
    while (true) {
        const int sw = (W + tasks * perTask - 1) / (tasks * perTask);
        const int narrower = (W + tasks * (perTask + 1) - 1) / (tasks * (perTask + 1));
        if (bytes(sw) <= limit || narrower < minWidth)
            break;
        ++perTask;
    }
    stripsPerTask = perTask;
    strips = tasks * perTask;
    cut.resize(size_t(strips) + 1);
    for (int s = 0; s <= strips; ++s)
        cut[size_t(s)] = int(int64_t(s) * W / strips);
    int widest = 0;
    for (int s = 0; s < strips; ++s)
        widest = MP_imax(widest, cut[size_t(s) + 1] - cut[size_t(s)]);
    return widest;
}

} // namespace

StripPlan planStrips(ElementLayout layout, int W, int H, int r, int threads)
{
    const size_t C = size_t(layout.channels), bytes = layout.bytes;
    StripPlan p;
    p.tasks = MP_imax(1, MP_imin(threads, W));
    p.ringRows = MP_imin(2 * r + 3, H);
    // More strips per task while the ring of one strip is larger than the cache
    // share and the strips stay wider than the windows they start with.
    const auto ringBytes = [&](int sw) { return size_t(p.ringRows) * (size_t(sw) * C + 8) * bytes; };
    p.maxWidth = cutStrips(W, p.tasks, kStripRingBytes, MP_imax(64, 4 * r), ringBytes, p.stripsPerTask, p.strips, p.cut);
    p.ringStride = (size_t(p.maxWidth) * C + 8 + 31) & ~size_t(31);
    p.padOffset = align64(size_t(p.ringRows) * p.ringStride * bytes);
    p.accOffset = p.padOffset + align64((size_t(p.maxWidth) + 2 * size_t(r) + 2) * C * bytes);
    p.rowOffset = p.accOffset + align64(size_t(p.maxWidth) * C * sizeof(int32_t));
    p.workBytes = p.rowOffset + align64((size_t(p.maxWidth) * C + 8) * bytes);
    p.haloBytes = size_t(p.strips) * size_t(H) * size_t(2 * r) * C * bytes;
    return p;
}

bool stripsFit(const StripPlan& p) { return p.padOffset <= kStripRingLimit; }

bool sharedColumnsAreMany(const StripPlan& p, int W, int r)
{
    return size_t(p.strips) * size_t(2 * r) * 2 > size_t(W);
}

FusedPlan planFused(ElementLayout layout, const Radii& radii, int W, int H, int threads)
{
    const size_t C = size_t(layout.channels), bytes = layout.bytes;
    FusedPlan p;
    p.passes = int(radii.size());
    p.tasks = MP_imax(1, MP_imin(threads, W));
    int reach = 0;
    for (int i = p.passes - 1; i >= 0; --i) {
        p.pass[i].radius = radii[size_t(i)];
        p.pass[i].scale = scaleFor(radii[size_t(i)]);
        p.pass[i].reach = reach;
        p.pass[i].ringRows = MP_imin(2 * radii[size_t(i)] + 3, H);
        reach += radii[size_t(i)];
    }
    p.haloRadius = reach;
    // Memory of one task for strips of at most sw columns.
    const auto layoutFor = [&](int sw) {
        size_t at = 0;
        for (int i = 0; i < p.passes; ++i) {
            FusedPass& f = p.pass[i];
            const size_t cols = size_t(MP_imin(W, sw + 2 * f.reach));
            f.ringStride = (cols * C + 8 + 31) & ~size_t(31);
            f.ringOffset = at;
            f.accOffset = f.ringOffset + align64(size_t(f.ringRows) * f.ringStride * bytes);
            f.padOffset = f.accOffset + align64(cols * C * sizeof(int32_t));
            at = f.padOffset + align64((cols + 2 * size_t(f.radius) + 2) * C * bytes + 64);
        }
        p.rowOffset = at;
        p.workBytes = at + align64((size_t(sw) * C + 8) * bytes);
        return p.workBytes;
    };
    // More strips per task while the memory of one is larger than the cache
    // share and the strips stay wide against the columns their passes add.
    const int maxWidth =
        cutStrips(W, p.tasks, kFusedBytes, MP_imax(64, 4 * reach), layoutFor, p.stripsPerTask, p.strips, p.cut);
    layoutFor(maxWidth);
    p.haloBytes = size_t(p.strips) * size_t(H) * size_t(2 * reach) * C * bytes;
    return p;
}

bool fusedFits(const FusedPlan& p) { return p.rowOffset <= kStripRingLimit; }

bool fusedSharedColumnsAreMany(const FusedPlan& p, int W)
{
    return size_t(p.strips) * size_t(2 * p.haloRadius) * 2 > size_t(W);
}

} // namespace MP_blur
