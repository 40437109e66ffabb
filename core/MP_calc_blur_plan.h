#pragma once
// The strip planner of the box blurs' integer passes: how a sweep cuts the
// picture into column strips, how many strips each task runs, where each
// strip's working memory lies, and whether a sweep pays off at all.
//
// A strip sweep runs one pass (or a chain of passes) over a strip of columns
// from the top row to the bottom one, keeping the horizontal means of the rows
// its vertical window spans in a ring of its own and one vertical sum per
// column and channel. The plans size those rings to stay in a core's own cache.

#include "core/MP_calc_blur_kinds.h"
#include "core/MP_calc_blur_radii.h"

#include <vector>

namespace MP_blur {

// The element layout a plan is made for: values per pixel and bytes per value.
struct ElementLayout
{
    int channels;
    size_t bytes;
};

template <class K>
constexpr ElementLayout layoutOf()
{
    return ElementLayout{K::C, sizeof(typename K::T)};
}

// The cut of one strip pass: how many strips, how wide, and what memory it needs.
struct StripPlan
{
    int tasks = 0;
    int stripsPerTask = 0;
    int strips = 0;
    int maxWidth = 0;
    int ringRows = 0;     // min(2r + 3, height)
    size_t ringStride = 0; // elements per ring row
    // Per task: ring, extended input row, column sums, output row.
    size_t padOffset = 0, accOffset = 0, rowOffset = 0, workBytes = 0;
    size_t haloBytes = 0; // in place: the r columns left and right of every strip, every row
    std::vector<int> cut; // strip s covers the columns cut[s] .. cut[s + 1] - 1
};

StripPlan planStrips(ElementLayout layout, int W, int H, int r, int threads);

// A strip pass pays off while the ring of a strip stays in the core's cache
// (or not far beyond it); with larger radii the two stages through the
// intermediate image move fewer bytes.
bool stripsFit(const StripPlan& p);

// An in-place strip pass copies 2r columns per strip aside; beyond half the
// width a pass through the intermediate image and a copy back moves fewer bytes.
bool sharedColumnsAreMany(const StripPlan& p, int W, int r);

// --- Several passes chained in one sweep -----------------------------------------------------

constexpr int kMaxFusedPasses = 4;

struct FusedPass
{
    int radius;
    Scale scale;
    int reach;         // sum of the radii of the passes after this one
    int ringRows;      // min(2r + 3, height)
    size_t ringStride; // elements per ring row
    size_t ringOffset, accOffset, padOffset; // in the task's working memory
};

// The cut and the working memory of a chained sweep.
struct FusedPlan
{
    int tasks = 0;
    int stripsPerTask = 0;
    int strips = 0;
    int passes = 0;
    FusedPass pass[kMaxFusedPasses] = {};
    size_t rowOffset = 0, workBytes = 0; // output row of the red-and-blue kind; bytes per task
    size_t haloBytes = 0;                // in place
    int haloRadius = 0;                  // sum of all radii
    std::vector<int> cut;
};

// For 1 .. kMaxFusedPasses radii.
FusedPlan planFused(ElementLayout layout, const Radii& radii, int W, int H, int threads);

// A chained sweep pays off while the memory of a task stays in the core's
// cache (or not far beyond it).
bool fusedFits(const FusedPlan& p);

// In place, a chained sweep copies the columns its strips share aside first;
// where those would be many it runs through the intermediate image instead.
bool fusedSharedColumnsAreMany(const FusedPlan& p, int W);

} // namespace MP_blur
