// Scene-structure detection, its masks and the blends through them.

#include "core/MP_calc_colorconvert.h"
#include "core/MP_calc_colorconvert_lanes.h"
#include "core/MP_calc_blur.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_structure.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cstdlib>
#include <cstring>

namespace {

// Shared state of the row and index passes. Each public entry point writes the fields its tasks
// read into s_vars, and the tasks get it back through MP_TaskVariables. Fields that an entry point
// does not set keep the values of an earlier call.
struct StructureTaskVariables
{
    int width;
    int height;
    // Interleaved 16-bit RGB with width x 3 values per row, read by the structure, detection and
    // blend tasks.
    const uint16_t* picture;
    // Output of the show pass and of both blends. The blends also read it as the second image, so
    // it is input and output at once.
    uint16_t* target;
    // Five values per pixel, as structureRow writes them: luma, detail, then the three
    // colour-direction values.
    uint16_t* structure;
    // Four width x height masks. The detectors write 0 or 32767 into every pixel of each, the blur
    // then smooths them in place, and the show and blend tasks only read them.
    int16_t* masks[4];
    int fixedWeights[4]; // blend: 14-bit mask weights; show: nothing
    float maskScale[4];  // show: weight / (32767 x 255) x 65536
    // Packed 0xRRGGBB; the show task takes (colors >> (16 - 8c)) & 0xFF for channel c.
    int colors[4];
    int intensity;       // uniform blend, 13-bit
};

// The single instance that every task of this file reads. Each entry point fills it after
// constructing MP_MustFinish and MP_CoreLock, and starts its pass only once the fields are set.
StructureTaskVariables s_vars;

// --- Structure buffer --------------------------------------------------------------------------

inline int luma(const uint16_t* p) { return (p[0] + 2 * p[1] + p[2]) >> 2; }

// The five structure values of pixels x0 .. x1 - 1 of row y into out, five per
// pixel. Neighbours wrap around the edges in both directions.
void structureRow(const StructureTaskVariables& v, int y, int x0, int x1, uint16_t* out)
{
    const int w = v.width;
    const size_t stride = size_t(w) * 3;
    // Row 0 takes the last row as its upper neighbour, and the last row takes row 0 as its lower
    // one.
    const uint16_t* up = v.picture + size_t(y == 0 ? v.height - 1 : y - 1) * stride;
    const uint16_t* row = v.picture + size_t(y) * stride;
    const uint16_t* down = v.picture + size_t(y == v.height - 1 ? 0 : y + 1) * stride;
    for (int x = x0; x < x1; ++x, out += 5) {
        // Columns wrap the same way: x = 0 uses column w - 1 as its left neighbour, and x = w - 1
        // uses column 0 as its right one.
        const size_t l = size_t(x == 0 ? w - 1 : x - 1) * 3, c = size_t(x) * 3, r = size_t(x == w - 1 ? 0 : x + 1) * 3;
        // (R + 2G + B) / 4 stays within 0..65535.
        const int Y = luma(row + c);
        // Edge neighbours count twice and diagonals once, so S is at most 12 x 65535 = 786420 and
        // fits an int. A flat patch gives S = 0 and detail 0.
        const int S = 2 * (abs(luma(up + c) - Y) + abs(luma(down + c) - Y) + abs(luma(row + l) - Y) +
                           abs(luma(row + r) - Y)) +
                      abs(luma(up + l) - Y) + abs(luma(up + r) - Y) + abs(luma(down + l) - Y) +
                      abs(luma(down + r) - Y);
        // The square root lifts small contrasts. The clamp on the next line keeps a strong edge
        // from wrapping the 16-bit store.
        const float detail = MP_sqrt(float(S) * 1.27158512e-06f) * 65535.0f;
        out[0] = uint16_t(Y);
        out[1] = detail >= 65535.0f ? 65535 : uint16_t(int(detail));
        // out[2..4] receive the three direction values that MP_ColorDirection derives from the
        // pixel's own colour.
        MP_ColorDirection(row[c], row[c + 1], row[c + 2], out + 2);
    }
}

// Each task covers the rows MP_RangeFirst .. MP_RangeEnd - 1 of its share, so the tasks write
// disjoint rows. The wrapped neighbour reads only touch the unchanged picture.
void MP_task_calcStructureBuffer(TaskFuncParams t)
{
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        structureRow(v, y, 0, v.width, v.structure + size_t(y) * size_t(v.width) * 5);
}

// --- Detectors ---------------------------------------------------------------------------------

// m(x; c, w) = 1 - |c - x| / w.
struct Membership
{
    // A triangle of height 1 at c that falls to 0 at c ± w and goes negative beyond, with no
    // floor. For example, kHalf at x = 0.2 gives 1 - 0.3 / 0.5 = 0.4.
    float c, w;
};
inline float membership(float x, Membership m) { return 1.0f - MP_fabs(m.c - x) / m.w; }

// Turns an 8-bit component into 0..1 at compile time, so every reference is a plain constant.
constexpr float k255(int k) { return float(k) / 255.0f; }

struct Reference
{
    // A target in the same 0..1 direction space as structure values 2..4 of a pixel; similarity()
    // compares the two.
    float r, g, b;
};
// The reference colours of the scene classes. Several of them are shared between scene types in
// s_scenes.
constexpr Reference V1{k255(144), k255(190), k255(55)}, V2{k255(148), k255(174), k255(114)},
    V3{k255(154), k255(164), k255(122)}, S1{k255(109), k255(144), k255(180)}, S2{k255(10), k255(121), k255(222)},
    S3{k255(2), k255(58), k255(241)}, N1{k255(147), k255(147), k255(147)}, N2{k255(139), k255(147), k255(156)},
    W1{k255(188), k255(134), k255(107)}, W2{k255(245), k255(67), k255(34)}, F1{k255(254), k255(23), k255(14)},
    F2{k255(207), k255(150), k255(2)}, F3{k255(151), k255(83), k255(188)}, F4{k255(180), k255(160), k255(86)},
    F5{k255(215), k255(116), k255(75)}, B1{k255(160), k255(149), k255(132)}, B2{k255(190), k255(135), k255(105)},
    B3{k255(165), k255(160), k255(113)};

// Luminance and detail memberships; a factor is the largest of its memberships.
constexpr Membership kHalf{0.5f, 0.5f};
constexpr Membership kOneMinus{0.0f, 1.0f}; // 1 - x for x in 0..1
// Peak 1 at c, falling to 0 at x = 1. centred(0.15) at x = 0 gives 1 - 0.15 / 0.85 ≈ 0.82, so a
// detail near zero still scores well.
constexpr Membership centred(float c) { return {c, 1.0f - c}; }

struct Factor
{
    // Only the first count entries are read. one() repeats its membership in all three slots, so
    // the array is always fully set.
    Membership m[3];
    int count;
};
// Needs count >= 1, because m[0] is always read. The result is negative when x lies outside every
// triangle.
inline float factor(float x, const Factor& f)
{
    float best = membership(x, f.m[0]);
    for (int i = 1; i < f.count; ++i)
        best = MP_max(best, membership(x, f.m[i]));
    return best;
}
constexpr Factor one(Membership a) { return {{a, a, a}, 1}; }

struct ClassReference
{
    Reference colour;
    // Scales the colour match by how well the pixel's brightness fits this reference.
    Factor luminance;
};

// A quick test on the colour direction. A closed gate makes the class value 0 without looking at
// the references.
enum class Gate { None, Green, Blue, Red, Sand, Grey10, Grey15, Grey15BlueOverRed, NotGrey10, Blue12 };
// Shapes of the similarity; a negative shape counts as 0, so a dark pixel far from
// every reference cannot score through a negative luminance factor.
enum class Shape { Plain, Soft, Firm, Strict };

struct SceneClass
{
    Gate gate;
    Shape shape;
    Factor detail;
    // Up to five references, of which the first count are used; the class scores by its
    // best-matching one.
    ClassReference refs[5];
    int count;
};

// The comparisons are strict, so a pair exactly t apart does not count as grey.
inline bool grey(float r, float g, float b, float t)
{
    return MP_fabs(r - g) < t && MP_fabs(r - b) < t && MP_fabs(g - b) < t;
}

inline bool gateOpen(Gate gate, float r, float g, float b)
{
    switch (gate) {
    case Gate::None: return true;
    case Gate::Green: return g > 0.8f * r && g > b;
    case Gate::Blue: return b > r && b > g;
    case Gate::Red: return r > g && r > b;
    case Gate::Sand: return r > 0.95f * g && r > b;
    case Gate::Grey10: return grey(r, g, b, 0.1f);
    case Gate::Grey15: return grey(r, g, b, 0.15f);
    case Gate::Grey15BlueOverRed: return grey(r, g, b, 0.15f) && b > r;
    case Gate::NotGrey10: return !grey(r, g, b, 0.1f);
    case Gate::Blue12: return b > 1.2f * r && b > 1.2f * g;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

inline float shaped(Shape shape, float sim)
{
    float s = sim;
    switch (shape) {
    case Shape::Plain: break;
    // Soft maps similarity 0.25..1 onto 0..1, Firm maps 0.5..1 and Strict maps 0.75..1. Strict at
    // 0.9 gives (0.9 - 0.75) x 4 = 0.6.
    case Shape::Soft: s = (sim - 0.25f) / 0.75f; break;
    case Shape::Firm: s = (sim - 0.5f) * 2.0f; break;
    case Shape::Strict: s = (sim - 0.75f) * 4.0f; break;
    }
    return MP_max(0.0f, s);
}

// Similarity of the direction to a reference colour: 1 - |difference| / sqrt 2.
inline float similarity(float r, float g, float b, const Reference& ref)
{
    const float dr = r - ref.r, dg = g - ref.g, db = b - ref.b;
    // Directions sqrt 2 apart give 0, and identical ones give 1.
    return 1.0f - 0.70710677f * MP_sqrt(dr * dr + dg * dg + db * db);
}

// A pixel's score for one class is the largest product, over the class's references, of shaped
// similarity x luminance factor x detail factor. It never drops below 0, because best starts at 0
// and a negative product never wins the max.
float classValue(const SceneClass& k, float L, float D, float r, float g, float b)
{
    if (!gateOpen(k.gate, r, g, b))
        return 0.0f;
    const float detail = factor(D, k.detail);
    float best = 0.0f;
    for (int i = 0; i < k.count; ++i) {
        const ClassReference& ref = k.refs[i];
        best = MP_max(best, shaped(k.shape, similarity(r, g, b, ref.colour)) * factor(L, ref.luminance) * detail);
    }
    return best;
}

constexpr Factor kLumHalf = one(kHalf);
// The larger of kHalf and a triangle at 0.8 of width 0.8. The third slot is filled but not read,
// since count is 2.
constexpr Factor kLumNeutral{{kHalf, {0.8f, 0.8f}, kHalf}, 2};
// Sky and vegetation each try three references, all with a middle-luminance factor.
constexpr ClassReference kSky[3] = {{S1, kLumHalf}, {S2, kLumHalf}, {S3, kLumHalf}};
constexpr ClassReference kGreen[3] = {{V1, kLumHalf}, {V2, kLumHalf}, {V3, kLumHalf}};

// The caller chooses the gate and the detail factor, and the shape stays Plain.
constexpr SceneClass skyClass(Gate gate, Factor detail)
{
    return {gate, Shape::Plain, detail, {kSky[0], kSky[1], kSky[2]}, 3};
}
constexpr SceneClass greenClass(Shape shape, Factor detail)
{
    return {Gate::Green, shape, detail, {kGreen[0], kGreen[1], kGreen[2]}, 3};
}
// The sky references plus a neutral one that peaks at bright luminance, all under an open gate.
constexpr SceneClass skyOrWhiteClass()
{
    return {Gate::None, Shape::Plain, one(centred(0.05f)),
            {kSky[0], kSky[1], kSky[2], {N1, one(centred(0.9f))}}, 4};
}
// A red-gated class: W1 with two luminance peaks and W2 at middle luminance, with a detail factor
// peaking at 0.15.
constexpr SceneClass wallClass()
{
    return {Gate::Red, Shape::Plain, one(centred(0.15f)),
            {{W1, one(centred(0.7f))}, {W1, one(centred(0.6f))}, {W2, kLumHalf}}, 3};
}

// Classes 1..3 of the scene types 1..7 (the rest goes to mask 4).
const SceneClass s_scenes[7][3] = {
    // 1 landscape: vegetation, sky, neutral
    {greenClass(Shape::Firm, one(centred(0.15f))), skyClass(Gate::Blue, one(centred(0.05f))),
     {Gate::Grey10, Shape::Soft, one(centred(0.1f)), {{N1, kLumNeutral}, {N2, kLumNeutral}}, 2}},
    // 2 old town: sky, walls, neutral
    {skyClass(Gate::Blue, one(centred(0.05f))), wallClass(),
     {Gate::Grey10,
      Shape::Soft,
      one(kOneMinus),
      {{N1, {{{0.9f, 0.9f}, kHalf, {0.7f, 0.7f}}, 3}}},
      1}},
    // 3 beach: sand, sky, neutral
    {{Gate::Sand,
      Shape::Strict,
      one(centred(0.15f)),
      {{B1, one(centred(0.7f))}, {B2, kLumHalf}, {B3, one(centred(0.8f))}},
      3},
     skyClass(Gate::Blue, one(centred(0.05f))),
     {Gate::Grey15BlueOverRed,
      Shape::Soft,
      {{centred(0.3f), centred(0.1f), centred(0.1f)}, 2},
      {{N1, kLumNeutral}, {N2, kLumNeutral}},
      2}},
    // 4 flowers: sky, blossoms, leaves
    {skyClass(Gate::Blue, one(centred(0.05f))),
     {Gate::NotGrey10,
      Shape::Plain,
      one(centred(0.1f)),
      {{F1, kLumHalf}, {F2, one(centred(0.6f))}, {F3, kLumHalf}, {F4, kLumHalf}},
      4},
     greenClass(Shape::Plain, one(kOneMinus))},
    // 5 forest: foliage, blossoms, sky and white
    {{Gate::Green,
      Shape::Plain,
      one(kOneMinus),
      {{V1, kLumHalf}, {V1, one({0.2f, 0.8f})}, {V2, kLumHalf}, {V3, kLumHalf}, {F4, one(centred(0.6f))}},
      5},
     {Gate::NotGrey10,
      Shape::Plain,
      one(centred(0.1f)),
      {{F1, kLumHalf}, {F2, one(centred(0.6f))}, {F5, one({0.4f, 0.6f})}},
      3},
     skyOrWhiteClass()},
    // 6 desert: sand and rock, vegetation, sky and white
    {wallClass(), greenClass(Shape::Firm, one(centred(0.15f))), skyOrWhiteClass()},
    // 7 snowy mountains: snow and rock, sky, vegetation
    {{Gate::Grey15,
      Shape::Soft,
      one(centred(0.1f)),
      {{N1, {{{0.3f, 0.7f}, kHalf, {0.8f, 0.8f}}, 3}}, {N2, {{{0.3f, 0.7f}, kHalf, {0.8f, 0.8f}}, 3}}},
      2},
     skyClass(Gate::Blue12, one(kOneMinus)), greenClass(Shape::Strict, one(kOneMinus))},
};

// Mask k of three class values: set when it reaches 0.05 and no other is larger.
inline bool wins(float k, float a, float b) { return k >= 0.05f && k >= a && k >= b; }

struct PixelQuantities
{
    // All five structure values, each divided by 65535 into 0..1.
    float L, D, r, g, b;
};
inline PixelQuantities quantities(const uint16_t* s)
{
    return {s[0] / 65535.0f, s[1] / 65535.0f, s[2] / 65535.0f, s[3] / 65535.0f, s[4] / 65535.0f};
}

// The detectors take a row in pieces of this many pixels.
constexpr int kPiece = 256;

#if defined(MP_ROWS3_WIDE)
// --- The detectors on eight pixels at a time ------------------------------------------------------
// The same single-precision steps as the per-pixel detectors in the same order,
// so both give the same masks. MP_max(a, b) is _mm256_max_ps(b, a) here (the
// values are numbers); zeros of either sign compare equal, and the class values
// are only compared.

struct PixelLanes
{
    // One set of PixelQuantities per lane, for eight pixels side by side.
    __m256 L, D, r, g, b;
};

// Clears the sign bit, which makes it the lane form of MP_fabs.
MP_ROWS3_AVX2 inline __m256 absLanes(__m256 x) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), x); }

MP_ROWS3_AVX2 inline __m256 membershipLanes(__m256 x, Membership m)
{
    return _mm256_sub_ps(_mm256_set1_ps(1.0f),
                         _mm256_div_ps(absLanes(_mm256_sub_ps(_mm256_set1_ps(m.c), x)), _mm256_set1_ps(m.w)));
}

MP_ROWS3_AVX2 inline __m256 factorLanes(__m256 x, const Factor& f)
{
    __m256 best = membershipLanes(x, f.m[0]);
    for (int i = 1; i < f.count; ++i)
        best = _mm256_max_ps(membershipLanes(x, f.m[i]), best);
    return best;
}

// Gives all-ones lanes where all three pairwise differences are below t. The compares are ordered,
// so a NaN lane fails.
MP_ROWS3_AVX2 inline __m256 greyLanes(const PixelLanes& q, float t)
{
    const __m256 limit = _mm256_set1_ps(t);
    return _mm256_and_ps(
        _mm256_and_ps(_mm256_cmp_ps(absLanes(_mm256_sub_ps(q.r, q.g)), limit, _CMP_LT_OQ),
                      _mm256_cmp_ps(absLanes(_mm256_sub_ps(q.r, q.b)), limit, _CMP_LT_OQ)),
        _mm256_cmp_ps(absLanes(_mm256_sub_ps(q.g, q.b)), limit, _CMP_LT_OQ));
}

MP_ROWS3_AVX2 inline __m256 gt(__m256 a, __m256 b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
MP_ROWS3_AVX2 inline __m256 both(__m256 a, __m256 b) { return _mm256_and_ps(a, b); }

// Each case gives all-ones lanes where gateOpen would return true, so the result works as an AND
// mask.
MP_ROWS3_AVX2 inline __m256 gateLanes(Gate gate, const PixelLanes& q)
{
    switch (gate) {
    case Gate::None: return _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    case Gate::Green: return both(gt(q.g, _mm256_mul_ps(_mm256_set1_ps(0.8f), q.r)), gt(q.g, q.b));
    case Gate::Blue: return both(gt(q.b, q.r), gt(q.b, q.g));
    case Gate::Red: return both(gt(q.r, q.g), gt(q.r, q.b));
    case Gate::Sand: return both(gt(q.r, _mm256_mul_ps(_mm256_set1_ps(0.95f), q.g)), gt(q.r, q.b));
    case Gate::Grey10: return greyLanes(q, 0.1f);
    case Gate::Grey15: return greyLanes(q, 0.15f);
    case Gate::Grey15BlueOverRed: return both(greyLanes(q, 0.15f), gt(q.b, q.r));
    // XOR with all ones inverts the grey lanes.
    case Gate::NotGrey10: return _mm256_xor_ps(greyLanes(q, 0.1f), _mm256_castsi256_ps(_mm256_set1_epi32(-1)));
    case Gate::Blue12:
        return both(gt(q.b, _mm256_mul_ps(_mm256_set1_ps(1.2f), q.r)),
                    gt(q.b, _mm256_mul_ps(_mm256_set1_ps(1.2f), q.g)));
    }
    return _mm256_setzero_ps();
}

MP_ROWS3_AVX2 inline __m256 shapedLanes(Shape shape, __m256 sim)
{
    __m256 s = sim;
    switch (shape) {
    case Shape::Plain: break;
    case Shape::Soft: s = _mm256_div_ps(_mm256_sub_ps(sim, _mm256_set1_ps(0.25f)), _mm256_set1_ps(0.75f)); break;
    case Shape::Firm: s = _mm256_mul_ps(_mm256_sub_ps(sim, _mm256_set1_ps(0.5f)), _mm256_set1_ps(2.0f)); break;
    case Shape::Strict: s = _mm256_mul_ps(_mm256_sub_ps(sim, _mm256_set1_ps(0.75f)), _mm256_set1_ps(4.0f)); break;
    }
    return _mm256_max_ps(s, _mm256_setzero_ps());
}

MP_ROWS3_AVX2 inline __m256 similarityLanes(const PixelLanes& q, const Reference& ref)
{
    const __m256 dr = _mm256_sub_ps(q.r, _mm256_set1_ps(ref.r)), dg = _mm256_sub_ps(q.g, _mm256_set1_ps(ref.g)),
                 db = _mm256_sub_ps(q.b, _mm256_set1_ps(ref.b));
    const __m256 sq = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dr, dr), _mm256_mul_ps(dg, dg)), _mm256_mul_ps(db, db));
    return _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_set1_ps(0.70710677f), _mm256_sqrt_ps(sq)));
}

// When no lane is open, the whole group scores 0 at once. Otherwise every lane is computed, and
// the AND at the end zeroes the closed lanes, which is what classValue returns for each of those
// pixels.
MP_ROWS3_AVX2 inline __m256 classLanes(const SceneClass& k, const PixelLanes& q)
{
    const __m256 open = gateLanes(k.gate, q);
    if (_mm256_movemask_ps(open) == 0)
        return _mm256_setzero_ps();
    const __m256 detail = factorLanes(q.D, k.detail);
    __m256 best = _mm256_setzero_ps();
    for (int i = 0; i < k.count; ++i) {
        const ClassReference& ref = k.refs[i];
        const __m256 value = _mm256_mul_ps(
            _mm256_mul_ps(shapedLanes(k.shape, similarityLanes(q, ref.colour)), factorLanes(q.L, ref.luminance)),
            detail);
        best = _mm256_max_ps(value, best);
    }
    return _mm256_and_ps(best, open);
}

// The class values of eight pixels for detector `type` (1..10).
template <int Type>
MP_ROWS3_AVX2 inline void valuesLanes(const PixelLanes& q, __m256 (&K)[3])
{
    // Type is fixed at compile time, so only one branch is built. Types 8..10 repeat the formulas
    // of measureTask lane by lane.
    if constexpr (Type <= 7) {
        const SceneClass* classes = s_scenes[Type - 1];
        for (int k = 0; k < 3; ++k)
            K[k] = classLanes(classes[k], q);
    } else if constexpr (Type == 8) {
        // 1 / (L + 0.001) weighs dark pixels more. At L = 0 the factor is 1000, so these values
        // are not limited to 1.
        const __m256 f = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(q.L, _mm256_set1_ps(0.001f)));
        K[0] = _mm256_mul_ps(membershipLanes(q.D, {0.2f, 0.8f}), f);
        K[1] = _mm256_mul_ps(membershipLanes(q.D, {0.1f, 0.9f}), f);
        K[2] = _mm256_mul_ps(membershipLanes(q.D, {0.05f, 0.95f}), f);
    } else if constexpr (Type == 9) {
        const __m256 l = _mm256_add_ps(q.L, _mm256_set1_ps(0.001f));
        K[0] = membershipLanes(l, {0.75f, 0.75f});
        K[1] = membershipLanes(l, {0.4f, 0.6f});
        K[2] = membershipLanes(l, {0.15f, 0.85f});
    } else {
        // Distance of the direction from 147/255 on every channel, divided by sqrt 2.
        const __m256 neutral = _mm256_set1_ps(k255(147));
        const __m256 dr = _mm256_sub_ps(q.r, neutral), dg = _mm256_sub_ps(q.g, neutral),
                     db = _mm256_sub_ps(q.b, neutral);
        const __m256 sat = _mm256_div_ps(
            _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dr, dr), _mm256_mul_ps(dg, dg)),
                                         _mm256_mul_ps(db, db))),
            _mm256_set1_ps(1.4142135f));
        K[0] = membershipLanes(sat, {0.24f, 0.76f});
        K[1] = membershipLanes(sat, {0.12f, 0.88f});
        K[2] = membershipLanes(sat, {0.06f, 0.94f});
    }
}

// Lane form of wins(). The compares are ordered, so a NaN value never wins.
MP_ROWS3_AVX2 inline __m256 winsLanes(__m256 k, __m256 a, __m256 b)
{
    return _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(k, _mm256_set1_ps(0.05f), _CMP_GE_OQ),
                                       _mm256_cmp_ps(k, a, _CMP_GE_OQ)),
                         _mm256_cmp_ps(k, b, _CMP_GE_OQ));
}

// Eight mask values, 32767 where `set`, at m.
MP_ROWS3_AVX2 inline void storeMaskLanes(int16_t* m, __m256 set)
{
    // An all-ones lane ANDed with 32767 becomes 32767, and a zero lane stays 0.
    const __m256i v = _mm256_and_si256(_mm256_castps_si256(set), _mm256_set1_epi32(32767));
    // packs_epi32 packs within each 128-bit half, which leaves the wanted values in quadwords 0
    // and 2. The control 0xD8 orders the quadwords 0, 2, 1, 3, so the eight values sit together in
    // the low half.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(v, v), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m), _mm256_castsi256_si128(packed));
}

// The lumas of the first n pixels at p into out, sixteen at a time; returns the pixels done.
MP_ROWS3_AVX512 int lumaGroups16(const uint16_t* p, int n, int32_t* out);

// The luma of the pixels x0 - 1 .. x0 + n of a row (wrapping around the row's
// ends) into out[0 .. n + 1]; sixteen at a time first when `wide`.
MP_ROWS3_AVX2 inline void lumaPieceLanes(const uint16_t* row, int w, int x0, int n, int32_t* out, bool wide)
{
    // out[0] is the column left of x0, wrapping to w - 1 when x0 = 0. So out[k] is column x0 + k -
    // 1, and out needs n + 2 entries.
    out[0] = luma(row + size_t(x0 == 0 ? w - 1 : x0 - 1) * 3);
    // lumaGroups16 returns a multiple of 16. The eight-pixel loop and the scalar tail take the
    // rest.
    int i = wide ? lumaGroups16(row + size_t(x0) * 3, n, out + 1) : 0;
    for (; i + 8 <= n; i += 8) {
        __m256i a0, a1, a2, r, g, b;
        MP_rows3::load24(row + size_t(x0 + i) * 3, a0, a1, a2);
        MP_rows3::split(a0, a1, a2, r, g, b);
        // r + 2g + b shifted right by 2, as luma() computes it, so both paths give equal values.
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(r, _mm256_slli_epi32(g, 1)), b);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 1 + i), _mm256_srli_epi32(sum, 2));
    }
    for (; i < n; ++i)
        out[1 + i] = luma(row + size_t(x0 + i) * 3);
    // The column right of the piece, wrapping to 0 when the piece ends the row.
    out[n + 1] = luma(row + size_t(x0 + n == w ? 0 : x0 + n) * 3);
}

// Eight luma values from l + k, and their differences to Y.
MP_ROWS3_AVX2 inline __m256i at(const int32_t* l, int k)
{
    // Since out[k] holds column x0 + k - 1, at(l, i + 1) gives the eight pixels' own column, at(l,
    // i) their left neighbours and at(l, i + 2) their right ones.
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + k));
}
MP_ROWS3_AVX2 inline __m256i diff(__m256i Y, __m256i o) { return _mm256_abs_epi32(_mm256_sub_epi32(o, Y)); }

// The masks of the eight pixels x0 + i .. x0 + i + 7 of row y (its picture row
// and rowAt = y x width) from the lumas of the rows around it (from column x0 - 1 on).
template <int Type>
MP_ROWS3_AVX2 inline void detectGroup8(const StructureTaskVariables& v, const int32_t* lumUp, const int32_t* lumRow,
                                       const int32_t* lumDown, const uint16_t* row, size_t rowAt, int x0, int i)
{
    constexpr bool Scene = Type <= 7;
    const __m256 unit = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f);
    const __m256i Y = at(lumRow, i + 1);
    // The same weighting as structureRow: the four edge differences are doubled and the four
    // diagonals added once.
    const __m256i sides = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_add_epi32(diff(Y, at(lumUp, i + 1)), diff(Y, at(lumDown, i + 1))),
                         diff(Y, at(lumRow, i))),
        diff(Y, at(lumRow, i + 2)));
    const __m256i S = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(sides, 1), diff(Y, at(lumUp, i))),
                                          diff(Y, at(lumUp, i + 2))),
                         diff(Y, at(lumDown, i))),
        diff(Y, at(lumDown, i + 2)));
    const __m256 detail = _mm256_mul_ps(
        _mm256_sqrt_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(S), _mm256_set1_ps(1.27158512e-06f))), unit);
    // Clamping to 65535 and then truncating toward zero repeats uint16_t(int(detail)) from
    // structureRow, so D is the whole number the structure buffer would hold.
    const __m256 D = _mm256_round_ps(_mm256_min_ps(detail, unit), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const MP_PixelLanes c = MP_LoadPixelLanes(row + size_t(x0 + i) * 3, one);
    __m256 lit;
    const __m256 scale = MP_ColorDirectionScale(c.r, c.g, c.b, lit);
    PixelLanes q;
    q.L = MP_UnitLanes(_mm256_cvtepi32_ps(Y));
    q.D = MP_UnitLanes(D);
    q.r = MP_UnitLanes(MP_ColorDirectionChannel(c.r, scale, lit));
    q.g = MP_UnitLanes(MP_ColorDirectionChannel(c.g, scale, lit));
    q.b = MP_UnitLanes(MP_ColorDirectionChannel(c.b, scale, lit));
    __m256 K[3];
    valuesLanes<Type>(q, K);
    // set[3] starts empty, so the measure types never set mask 4.
    __m256 set[4] = {winsLanes(K[0], K[1], K[2]), winsLanes(K[1], K[0], K[2]),
                     winsLanes(K[2], K[0], K[1]), _mm256_setzero_ps()};
    // Scene types keep only the first winner and send every pixel without one to mask 4, as
    // detectorPixels does. Measure types may set several of masks 1..3 when values tie.
    if (Scene) {
        set[1] = _mm256_andnot_ps(set[0], set[1]);
        set[2] = _mm256_andnot_ps(_mm256_or_ps(set[0], set[1]), set[2]);
        set[3] = _mm256_xor_ps(_mm256_or_ps(_mm256_or_ps(set[0], set[1]), set[2]),
                               _mm256_castsi256_ps(_mm256_set1_epi32(-1)));
    }
    // Each mask receives eight 16-bit values at column x0 + i of row y.
    for (int k = 0; k < 4; ++k)
        storeMaskLanes(v.masks[k] + rowAt + size_t(x0 + i), set[k]);
}

// --- The detectors on sixteen pixels at a time (AVX-512) ---------------------------------------
// The eight-pixel steps above again, on 16 lanes, the lane masks as mask registers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

struct PixelLanes16
{
    __m512 L, D, r, g, b;
};

MP_ROWS3_AVX512 inline __m512 membershipLanes16(__m512 x, Membership m)
{
    return _mm512_sub_ps(_mm512_set1_ps(1.0f),
                         _mm512_div_ps(_mm512_abs_ps(_mm512_sub_ps(_mm512_set1_ps(m.c), x)), _mm512_set1_ps(m.w)));
}

MP_ROWS3_AVX512 inline __m512 factorLanes16(__m512 x, const Factor& f)
{
    __m512 best = membershipLanes16(x, f.m[0]);
    for (int i = 1; i < f.count; ++i)
        best = _mm512_max_ps(membershipLanes16(x, f.m[i]), best);
    return best;
}

// Sets a lane's bit where |a| < t.
MP_ROWS3_AVX512 inline __mmask16 below(__m512 a, float t)
{
    return _mm512_cmp_ps_mask(_mm512_abs_ps(a), _mm512_set1_ps(t), _CMP_LT_OQ);
}
MP_ROWS3_AVX512 inline __mmask16 greyLanes16(const PixelLanes16& q, float t)
{
    return __mmask16(below(_mm512_sub_ps(q.r, q.g), t) & below(_mm512_sub_ps(q.r, q.b), t) &
                     below(_mm512_sub_ps(q.g, q.b), t));
}

MP_ROWS3_AVX512 inline __mmask16 gt16(__m512 a, __m512 b) { return _mm512_cmp_ps_mask(a, b, _CMP_GT_OQ); }

// Bit form of gateLanes: bit i is set where lane i's gate is open.
MP_ROWS3_AVX512 inline __mmask16 gateLanes16(Gate gate, const PixelLanes16& q)
{
    switch (gate) {
    case Gate::None: return __mmask16(0xFFFF);
    case Gate::Green: return __mmask16(gt16(q.g, _mm512_mul_ps(_mm512_set1_ps(0.8f), q.r)) & gt16(q.g, q.b));
    case Gate::Blue: return __mmask16(gt16(q.b, q.r) & gt16(q.b, q.g));
    case Gate::Red: return __mmask16(gt16(q.r, q.g) & gt16(q.r, q.b));
    case Gate::Sand: return __mmask16(gt16(q.r, _mm512_mul_ps(_mm512_set1_ps(0.95f), q.g)) & gt16(q.r, q.b));
    case Gate::Grey10: return greyLanes16(q, 0.1f);
    case Gate::Grey15: return greyLanes16(q, 0.15f);
    case Gate::Grey15BlueOverRed: return __mmask16(greyLanes16(q, 0.15f) & gt16(q.b, q.r));
    // ~ widens the value to int, and the cast keeps the low 16 bits.
    case Gate::NotGrey10: return __mmask16(~greyLanes16(q, 0.1f));
    case Gate::Blue12:
        return __mmask16(gt16(q.b, _mm512_mul_ps(_mm512_set1_ps(1.2f), q.r)) &
                         gt16(q.b, _mm512_mul_ps(_mm512_set1_ps(1.2f), q.g)));
    }
    return 0;
}

MP_ROWS3_AVX512 inline __m512 shapedLanes16(Shape shape, __m512 sim)
{
    __m512 s = sim;
    switch (shape) {
    case Shape::Plain: break;
    case Shape::Soft: s = _mm512_div_ps(_mm512_sub_ps(sim, _mm512_set1_ps(0.25f)), _mm512_set1_ps(0.75f)); break;
    case Shape::Firm: s = _mm512_mul_ps(_mm512_sub_ps(sim, _mm512_set1_ps(0.5f)), _mm512_set1_ps(2.0f)); break;
    case Shape::Strict: s = _mm512_mul_ps(_mm512_sub_ps(sim, _mm512_set1_ps(0.75f)), _mm512_set1_ps(4.0f)); break;
    }
    return _mm512_max_ps(s, _mm512_setzero_ps());
}

MP_ROWS3_AVX512 inline __m512 similarityLanes16(const PixelLanes16& q, const Reference& ref)
{
    const __m512 dr = _mm512_sub_ps(q.r, _mm512_set1_ps(ref.r)), dg = _mm512_sub_ps(q.g, _mm512_set1_ps(ref.g)),
                 db = _mm512_sub_ps(q.b, _mm512_set1_ps(ref.b));
    const __m512 sq = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(dr, dr), _mm512_mul_ps(dg, dg)), _mm512_mul_ps(db, db));
    return _mm512_sub_ps(_mm512_set1_ps(1.0f), _mm512_mul_ps(_mm512_set1_ps(0.70710677f), _mm512_sqrt_ps(sq)));
}

MP_ROWS3_AVX512 inline __attribute__((always_inline)) __m512 classLanes16(const SceneClass& k, const PixelLanes16& q)
{
    const __mmask16 open = gateLanes16(k.gate, q);
    if (open == 0)
        return _mm512_setzero_ps();
    const __m512 detail = factorLanes16(q.D, k.detail);
    __m512 best = _mm512_setzero_ps();
    for (int i = 0; i < k.count; ++i) {
        const ClassReference& ref = k.refs[i];
        const __m512 value = _mm512_mul_ps(
            _mm512_mul_ps(shapedLanes16(k.shape, similarityLanes16(q, ref.colour)), factorLanes16(q.L, ref.luminance)),
            detail);
        best = _mm512_max_ps(value, best);
    }
    // Zeroes the lanes whose gate is closed, like the AND in classLanes.
    return _mm512_maskz_mov_ps(open, best);
}

template <int Type>
MP_ROWS3_AVX512 inline void valuesLanes16(const PixelLanes16& q, __m512 (&K)[3])
{
    if constexpr (Type <= 7) {
        const SceneClass* classes = s_scenes[Type - 1];
        for (int k = 0; k < 3; ++k)
            K[k] = classLanes16(classes[k], q);
    } else if constexpr (Type == 8) {
        const __m512 f = _mm512_div_ps(_mm512_set1_ps(1.0f), _mm512_add_ps(q.L, _mm512_set1_ps(0.001f)));
        K[0] = _mm512_mul_ps(membershipLanes16(q.D, {0.2f, 0.8f}), f);
        K[1] = _mm512_mul_ps(membershipLanes16(q.D, {0.1f, 0.9f}), f);
        K[2] = _mm512_mul_ps(membershipLanes16(q.D, {0.05f, 0.95f}), f);
    } else if constexpr (Type == 9) {
        const __m512 l = _mm512_add_ps(q.L, _mm512_set1_ps(0.001f));
        K[0] = membershipLanes16(l, {0.75f, 0.75f});
        K[1] = membershipLanes16(l, {0.4f, 0.6f});
        K[2] = membershipLanes16(l, {0.15f, 0.85f});
    } else {
        const __m512 neutral = _mm512_set1_ps(k255(147));
        const __m512 dr = _mm512_sub_ps(q.r, neutral), dg = _mm512_sub_ps(q.g, neutral),
                     db = _mm512_sub_ps(q.b, neutral);
        const __m512 sat = _mm512_div_ps(
            _mm512_sqrt_ps(_mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(dr, dr), _mm512_mul_ps(dg, dg)),
                                         _mm512_mul_ps(db, db))),
            _mm512_set1_ps(1.4142135f));
        K[0] = membershipLanes16(sat, {0.24f, 0.76f});
        K[1] = membershipLanes16(sat, {0.12f, 0.88f});
        K[2] = membershipLanes16(sat, {0.06f, 0.94f});
    }
}

MP_ROWS3_AVX512 inline __mmask16 winsLanes16(__m512 k, __m512 a, __m512 b)
{
    return __mmask16(_mm512_cmp_ps_mask(k, _mm512_set1_ps(0.05f), _CMP_GE_OQ) & _mm512_cmp_ps_mask(k, a, _CMP_GE_OQ) &
                     _mm512_cmp_ps_mask(k, b, _CMP_GE_OQ));
}

// Sixteen pixels are 48 values. lo holds values 0..31 and hi the next sixteen; the 0xFFFF mask
// loads only those sixteen words, so the read ends at the group's last value.
MP_ROWS3_AVX512 int lumaGroups16(const uint16_t* p, int n, int32_t* out)
{
    int i = 0;
    for (; i + 16 <= n; i += 16, p += 48) {
        const __m512i lo = _mm512_loadu_si512(p);
        const __m512i hi = _mm512_maskz_loadu_epi16(0xFFFF, p + 32); // values 32..47 only
        const __m512i sum = _mm512_add_epi32(
            _mm512_add_epi32(MP_rows3::channel16(lo, hi, 0), _mm512_slli_epi32(MP_rows3::channel16(lo, hi, 1), 1)),
            MP_rows3::channel16(lo, hi, 2));
        _mm512_storeu_si512(out + i, _mm512_srli_epi32(sum, 2));
    }
    return i;
}

MP_ROWS3_AVX512 inline __m512i at16(const int32_t* l, int k) { return _mm512_loadu_si512(l + k); }
MP_ROWS3_AVX512 inline __m512i diff16(__m512i Y, __m512i o) { return _mm512_abs_epi32(_mm512_sub_epi32(o, Y)); }

// detectGroup8 for the groups of sixteen pixels of a piece of n pixels; returns the pixels done.
template <int Type>
MP_ROWS3_AVX512 int detectGroups16(const StructureTaskVariables& v, const int32_t* lumUp, const int32_t* lumRow,
                                   const int32_t* lumDown, const uint16_t* row, size_t rowAt, int x0, int n)
{
    constexpr bool Scene = Type <= 7;
    const __m512 unit = _mm512_set1_ps(65535.0f), one = _mm512_set1_ps(1.0f);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i Y = at16(lumRow, i + 1);
        const __m512i sides = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_add_epi32(diff16(Y, at16(lumUp, i + 1)), diff16(Y, at16(lumDown, i + 1))),
                             diff16(Y, at16(lumRow, i))),
            diff16(Y, at16(lumRow, i + 2)));
        const __m512i S = _mm512_add_epi32(
            _mm512_add_epi32(
                _mm512_add_epi32(_mm512_add_epi32(_mm512_slli_epi32(sides, 1), diff16(Y, at16(lumUp, i))),
                                 diff16(Y, at16(lumUp, i + 2))),
                diff16(Y, at16(lumDown, i))),
            diff16(Y, at16(lumDown, i + 2)));
        const __m512 detail = _mm512_mul_ps(
            _mm512_sqrt_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(S), _mm512_set1_ps(1.27158512e-06f))), unit);
        // Truncating toward zero after the clamp gives the same value as the eight-pixel path and
        // the integer store of structureRow.
        const __m512 D = _mm512_roundscale_ps(_mm512_min_ps(detail, unit), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const MP_PixelLanes16 c = MP_LoadPixelLanes16(row + size_t(x0 + i) * 3, one);
        __mmask16 lit;
        const __m512 scale = MP_ColorDirectionScale16(c.r, c.g, c.b, lit);
        PixelLanes16 q;
        q.L = MP_UnitLanes16(_mm512_cvtepi32_ps(Y));
        q.D = MP_UnitLanes16(D);
        q.r = MP_UnitLanes16(MP_ColorDirectionChannel16(c.r, scale, lit));
        q.g = MP_UnitLanes16(MP_ColorDirectionChannel16(c.g, scale, lit));
        q.b = MP_UnitLanes16(MP_ColorDirectionChannel16(c.b, scale, lit));
        __m512 K[3];
        valuesLanes16<Type>(q, K);
        __mmask16 set[4] = {winsLanes16(K[0], K[1], K[2]), winsLanes16(K[1], K[0], K[2]),
                            winsLanes16(K[2], K[0], K[1]), 0};
        if (Scene) {
            set[1] = __mmask16(set[1] & ~set[0]);
            set[2] = __mmask16(set[2] & ~(set[0] | set[1]));
            // For scene types, the complement of the three winners goes to mask 4.
            set[3] = __mmask16(~(set[0] | set[1] | set[2]));
        }
        // maskz_mov puts 32767 in the set lanes and 0 in the others, sixteen int16 values per
        // store.
        for (int k = 0; k < 4; ++k)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(v.masks[k] + rowAt + size_t(x0 + i)),
                                _mm256_maskz_mov_epi16(set[k], _mm256_set1_epi16(32767)));
    }
    // A multiple of 16. The caller finishes the piece with eight-pixel groups and then scalar
    // steps.
    return i;
}
#pragma GCC diagnostic pop

// The detector `Type` on the task's rows, sixteen (Wide) or eight pixels at a time
// in pieces of the rows: a piece's column of rows at a time, its lumas in a ring
// of three rows, so that every row's lumas are taken once per piece. The last
// pixels of a piece take the eight-pixel groups and then the per-pixel steps
// through `pixel`.
template <int Type, bool Wide, typename Pixel>
MP_ROWS3_AVX2 void detectorRowsLanes(const StructureTaskVariables& v, int yFirst, int yEnd, Pixel pixel)
{
    // Three rows of lumas for one piece, each with its two wrapped neighbour columns.
    int32_t ring[3][kPiece + 2];
    const int w = v.width, h = v.height;
    const size_t stride = size_t(w) * 3;
    // Row y's slot in the ring (y from yFirst - 1 on) and its picture row (wrapping around).
    const auto slot = [&](int y) { return ring[(y - yFirst + 1) % 3]; };
    // Rows -1 and h map to h - 1 and 0, the same wrap as structureRow uses.
    const auto pictureRow = [&](int y) { return v.picture + size_t(y < 0 ? h - 1 : (y >= h ? 0 : y)) * stride; };
    // Pieces of kPiece columns keep the ring small enough for the stack. The last piece may be
    // shorter.
    for (int x0 = 0; x0 < w; x0 += kPiece) {
        const int n = MP_imin(kPiece, w - x0);
        // The two rows around the first output row are loaded before the loop, and each step then
        // loads only row y + 1. With yFirst = 10, rows 9, 10 and 11 use slots 0, 1 and 2, and row
        // 12 reuses slot 0 once row 9 is no longer needed.
        lumaPieceLanes(pictureRow(yFirst - 1), w, x0, n, slot(yFirst - 1), Wide);
        lumaPieceLanes(pictureRow(yFirst), w, x0, n, slot(yFirst), Wide);
        for (int y = yFirst; y < yEnd; ++y) {
            lumaPieceLanes(pictureRow(y + 1), w, x0, n, slot(y + 1), Wide);
            const int32_t* lumUp = slot(y - 1);
            const int32_t* lumRow = slot(y);
            const int32_t* lumDown = slot(y + 1);
            const uint16_t* row = pictureRow(y);
            const size_t rowAt = size_t(y) * size_t(w);
            int i = 0;
            if constexpr (Wide)
                i = detectGroups16<Type>(v, lumUp, lumRow, lumDown, row, rowAt, x0, n);
            for (; i + 8 <= n; i += 8)
                detectGroup8<Type>(v, lumUp, lumRow, lumDown, row, rowAt, x0, i);
            // Fewer than eight pixels remain here; detectorPixels computes their structure values
            // itself.
            if (i < n)
                pixel(y, x0 + i, x0 + n);
        }
    }
}
#endif

// Pixels x0 .. x1 - 1 (at most a piece) of row y: `values` gives the three class
// values of their quantities; scene types set exactly one mask (4 for the rest),
// measures each winning mask of 1..3 and never mask 4.
template <bool Scene, typename Values>
void detectorPixels(const StructureTaskVariables& v, int y, int x0, int x1, Values values)
{
    // The structure values of a piece of the row at a time, on the stack: the
    // detectors need no picture-sized structure buffer.
    uint16_t piece[kPiece * 5];
    const size_t row = size_t(y) * size_t(v.width);
    // x1 - x0 must not exceed kPiece, since piece has room for only that many pixels.
    structureRow(v, y, x0, x1, piece);
    const uint16_t* s = piece;
    for (int x = x0; x < x1; ++x, s += 5) {
        float K[3];
        values(quantities(s), K);
        // A flag needs a value of at least 0.05 that no other value exceeds, so tied values set
        // more than one flag.
        bool set[4] = {wins(K[0], K[1], K[2]), wins(K[1], K[0], K[2]), wins(K[2], K[0], K[1]), false};
        if (Scene) {
            // The first winner only.
            set[1] = set[1] && !set[0];
            set[2] = set[2] && !set[0] && !set[1];
            set[3] = !set[0] && !set[1] && !set[2];
        }
        // Every mask gets a value for every pixel, including 0 in mask 4 for the measure types, so
        // the masks need no clearing beforehand.
        for (int k = 0; k < 4; ++k)
            v.masks[k][row + size_t(x)] = set[k] ? 32767 : 0;
    }
}

// Every pixel of the task's rows with detector `Type`: sixteen or eight pixels at
// a time where the processor allows, the rest pixel by pixel.
template <int Type, typename Values>
void detectorTask(TaskFuncParams t, Values values)
{
    // Types 1..7 are scenes, which use the first-winner rule; types 8..10 are measures.
    constexpr bool Scene = Type <= 7;
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
    const int yFirst = MP_RangeFirst(t.w[1]), yEnd = MP_RangeEnd(t.w[1]);
#if defined(MP_ROWS3_WIDE)
    // The lane paths need AVX2, and AVX-512 adds the sixteen-pixel groups. Without AVX2, the rows
    // run piece by piece through detectorPixels.
    if (MP_rows3::useAvx2()) {
        const auto pixel = [&v, values](int y, int x0, int x1) { detectorPixels<Scene>(v, y, x0, x1, values); };
        if (MP_UseAvx512())
            detectorRowsLanes<Type, true>(v, yFirst, yEnd, pixel);
        else
            detectorRowsLanes<Type, false>(v, yFirst, yEnd, pixel);
        return;
    }
#endif
    for (int y = yFirst; y < yEnd; ++y)
        for (int x0 = 0; x0 < v.width; x0 += kPiece)
            detectorPixels<Scene>(v, y, x0, MP_imin(v.width, x0 + kPiece), values);
}

template <int Type>
void sceneTask(TaskFuncParams t)
{
    // Type counts from 1, and the table from 0.
    const SceneClass* classes = s_scenes[Type - 1];
    detectorTask<Type>(t, [classes](const PixelQuantities& q, float* K) {
        for (int k = 0; k < 3; ++k)
            K[k] = classValue(classes[k], q.L, q.D, q.r, q.g, q.b);
    });
}

template <int Type>
void measureTask(TaskFuncParams t)
{
    // Type is a template argument, so each instance keeps only one branch.
    detectorTask<Type>(t, [](const PixelQuantities& q, float* K) {
        if (Type == 8) {
            const float f = 1.0f / (q.L + 0.001f);
            K[0] = membership(q.D, {0.2f, 0.8f}) * f;
            K[1] = membership(q.D, {0.1f, 0.9f}) * f;
            K[2] = membership(q.D, {0.05f, 0.95f}) * f;
        } else if (Type == 9) {
            // For example, L = 0.5 gives l = 0.501 and the values 0.668, 0.832 and 0.587, so mask
            // 2 is set.
            const float l = q.L + 0.001f;
            K[0] = membership(l, {0.75f, 0.75f});
            K[1] = membership(l, {0.4f, 0.6f});
            K[2] = membership(l, {0.15f, 0.85f});
        } else {
            const float neutral = k255(147);
            const float dr = q.r - neutral, dg = q.g - neutral, db = q.b - neutral;
            // A direction of 147/255 on every channel gives sat = 0 and the values 0.684, 0.864
            // and 0.936, so mask 3 wins.
            const float sat = MP_sqrt(dr * dr + dg * dg + db * db) / 1.4142135f;
            K[0] = membership(sat, {0.24f, 0.76f});
            K[1] = membership(sat, {0.12f, 0.88f});
            K[2] = membership(sat, {0.06f, 0.94f});
        }
    });
}

// These entry points fill the detectors table of MP_calcStructureDetection in the order of types
// 1..10.
void MP_task_calcStructureDetection_Landscape(TaskFuncParams t) { sceneTask<1>(t); }
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams t) { sceneTask<2>(t); }
void MP_task_calcStructureDetection_Beach(TaskFuncParams t) { sceneTask<3>(t); }
void MP_task_calcStructureDetection_Blumen(TaskFuncParams t) { sceneTask<4>(t); }
void MP_task_calcStructureDetection_Wald(TaskFuncParams t) { sceneTask<5>(t); }
void MP_task_calcStructureDetection_Wuste(TaskFuncParams t) { sceneTask<6>(t); }
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams t) { sceneTask<7>(t); }
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams t) { measureTask<8>(t); }
void MP_task_calcStructureDetection_Luminance(TaskFuncParams t) { measureTask<9>(t); }
void MP_task_calcStructureDetection_Saturation(TaskFuncParams t) { measureTask<10>(t); }

// Smooths mask k (the task's index) in place; the blur runs its own tasks.
void MP_task_blurStructureDetection(TaskFuncParams t)
{
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
    // The indexed pass runs four indices, so each task blurs a different mask in place.
    int16_t* mask = v.masks[MP_RangeFirst(t.w[1])];
    const MP_Params* params = MP_TaskKernelParams(t);
    // MP_UI_GetPanoramaMode chooses the NoClip variant; both variants receive the same arguments.
    if (MP_UI_GetPanoramaMode())
        MP_BlurSignedShortBufferNoClip(v.width, v.height, mask, mask, 2, 2, params);
    else
        MP_BlurSignedShortBuffer(v.width, v.height, mask, mask, 2, 2, params);
}

// --- Pictures of the masks and blends -------------------------------------------------------------

void MP_task_showStructureDetection(TaskFuncParams t)
{
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        uint16_t* out = v.target + row * 3;
        for (int x = 0; x < v.width; ++x, out += 3) {
            int64_t F[4];
            // The mask is read as unsigned 16 bits and scaled by maskScale. A full mask of 32767
            // at weight 1 gives F = int(32767 x 0.0078434) = 257.
            for (int k = 0; k < 4; ++k)
                F[k] = int64_t(float(uint16_t(v.masks[k][row + size_t(x)])) * v.maskScale[k]);
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                int64_t sum = 0;
                // Each mask adds its colour byte times its F. Since 257 x 255 = 65535, one full
                // mask at weight 1 paints its colour at full scale.
                for (int k = 0; k < 4; ++k)
                    sum += int64_t((v.colors[k] >> shift) & 0xFF) * F[k];
                // Overlapping masks or weights above 1 can go past 65535, hence the clamp.
                out[c] = uint16_t(sum > 65535 ? 65535 : (sum < 0 ? 0 : sum));
            }
        }
    }
}

inline uint16_t clampStore(int64_t x) { return uint16_t(x < 0 ? 0 : (x > 65535 ? 65535 : x)); }

// Both blends as p + ((o - p) x M >> shift): (p x 2^shift + (o - p) x M) >> shift
// gives the same, as p x 2^shift is a whole multiple. With M in -32768 .. 32767
// the product stays inside 32 bits, so the AVX2 groups below work on 32-bit lanes.
#if defined(MP_ROWS3_WIDE)
// Eight 32-bit values limited to 0..65535 as eight 16-bit values at o.
MP_ROWS3_AVX2 inline void storeClamped8(uint16_t* o, __m256i v)
{
    // packus saturates each signed 32-bit value to 0..65535, and the 0xD8 permute gathers the two
    // useful quadwords into the low half.
    const __m256i packed = _mm256_packus_epi32(v, v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0xD8)));
}

// The blend of eight values: p + ((o - p) x m >> shift), limited to 0..65535.
MP_ROWS3_AVX2 inline void blend8(const uint16_t* p, uint16_t* o, __m256i m, int shift)
{
    // o is read before it is overwritten, so the target holds the second image on entry. The
    // arithmetic shift floors negative products, like the scalar >>.
    const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    const __m256i b = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(o)));
    const __m256i d = _mm256_mullo_epi32(_mm256_sub_epi32(b, a), m);
    storeClamped8(o, _mm256_add_epi32(a, _mm256_sra_epi32(d, _mm_cvtsi32_si128(shift))));
}

// The mask blend of pixels 0 .. width - 1 in groups of eight, for mask weights
// 0..16384 (their weighted sum then fits 32 unsigned bits); returns the pixels done.
MP_ROWS3_AVX2 int blendMasksLanes(const StructureTaskVariables& v, size_t row, const uint16_t* p, uint16_t* out)
{
    // Works only on whole groups of eight; the caller does the rest of the row pixel by pixel.
    int x = 0;
    for (; x + 8 <= v.width; x += 8) {
        __m256i sum = _mm256_setzero_si256();
        for (int k = 0; k < 4; ++k) {
            // Masks are read as unsigned, as in the scalar path.
            const __m256i m = _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.masks[k] + row + size_t(x))));
            // With masks up to 65535 and weights up to 16384, the four products stay below 2^32,
            // so the unsigned shift and minimum below see the true sum.
            sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(m, _mm256_set1_epi32(v.fixedWeights[k])));
        }
        // For example, mask 1 alone at 32767 with weight 16384 gives 536854528 >> 15 = 16383, so
        // the output is almost all target.
        const __m256i M = _mm256_min_epu32(_mm256_srli_epi32(sum, 15), _mm256_set1_epi32(32767));
        __m256 spread[3];
        // MP_rows3::spread gives three groups of eight weights, one for each block of eight
        // interleaved channel values, so each value takes its own pixel's weight.
        MP_rows3::spread(_mm256_castsi256_ps(M), spread[0], spread[1], spread[2]);
        for (int j = 0; j < 3; ++j)
            blend8(p + size_t(x) * 3 + size_t(j) * 8, out + size_t(x) * 3 + size_t(j) * 8,
                   _mm256_castps_si256(spread[j]), 14);
    }
    return x;
}

// The uniform blend of values 0 .. n - 1 in groups of eight, |K| <= 32767; returns the values done.
MP_ROWS3_AVX2 int blendUniformLanes(const uint16_t* p, uint16_t* out, int n, int K)
{
    // Shift 13 puts 1 at 8192: K = 8192 returns the target, and K = 4096 gives the midpoint of
    // picture and target.
    const __m256i k = _mm256_set1_epi32(K);
    int i = 0;
    for (; i + 8 <= n; i += 8)
        blend8(p + i, out + i, k, 13);
    return i;
}
#endif

// Whether the AVX2 groups may take the mask blend: mask weights 0..16384.
bool masksFitLanes(const StructureTaskVariables& v)
{
    // Outside 0..16384, the per-pixel path with 64-bit sums runs instead, because the unsigned
    // 32-bit sum could wrap or misread negative products.
    for (int k = 0; k < 4; ++k)
        if (v.fixedWeights[k] < 0 || v.fixedWeights[k] > 16384)
            return false;
    return true;
}

void MP_task_blendStructureDetection(TaskFuncParams t)
{
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
#if defined(MP_ROWS3_WIDE)
    // Decided once per task, not once per row.
    const bool lanes = MP_rows3::useAvx2() && masksFitLanes(v);
#endif
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        const uint16_t* p = v.picture + row * 3;
        uint16_t* out = v.target + row * 3;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (lanes)
            x = blendMasksLanes(v, row, p, out);
#endif
        // Continues where the lane groups stopped, or covers the whole row when they did not run.
        for (p += size_t(x) * 3, out += size_t(x) * 3; x < v.width; ++x, p += 3, out += 3) {
            int64_t M = 0;
            for (int k = 0; k < 4; ++k)
                M += int64_t(v.fixedWeights[k]) * uint16_t(v.masks[k][row + size_t(x)]);
            // Mask weights are 14-bit and masks 15-bit, so the shift by 15 leaves a 14-bit factor
            // where 16384 means all target. The cap is 32767.
            M = M >> 15;
            if (M > 32767)
                M = 32767;
            // The result is p x (16384 - M) + o x M over 16384. M = 0 keeps the picture and M =
            // 16384 the target; a larger M goes past the target and is clamped.
            for (int c = 0; c < 3; ++c)
                out[c] = clampStore((int64_t(p[c]) * (16384 - M) + int64_t(out[c]) * M) >> 14);
        }
    }
}

void MP_task_blendBufferIntensity(TaskFuncParams t)
{
    const StructureTaskVariables& v = *MP_TaskVariables<StructureTaskVariables>(t);
    const int64_t K = v.intensity;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t at = size_t(y) * size_t(v.width) * 3;
        const uint16_t* p = v.picture + at;
        uint16_t* out = v.target + at;
        int i = 0;
#if defined(MP_ROWS3_WIDE)
        // Lanes run only when K fits 16 bits, which keeps (o - p) x K inside 32 bits.
        if (MP_rows3::useAvx2() && K >= -32767 && K <= 32767)
            i = blendUniformLanes(p, out, v.width * 3, int(K));
#endif
        // The row is treated as width x 3 separate values, because the uniform factor needs no
        // pixel grouping.
        for (; i < v.width * 3; ++i)
            out[i] = clampStore(p[i] + ((K * (int64_t(out[i]) - p[i])) >> 13));
    }
}

bool validSize(int width, int height) { return width > 0 && height > 0; }

void setMasks(const int16_t* m1, const int16_t* m2, const int16_t* m3, const int16_t* m4)
{
    // The const_cast lets show and blend pass read-only masks, which those tasks only read through
    // these pointers. Detection passes writable masks.
    s_vars.masks[0] = const_cast<int16_t*>(m1);
    s_vars.masks[1] = const_cast<int16_t*>(m2);
    s_vars.masks[2] = const_cast<int16_t*>(m3);
    s_vars.masks[3] = const_cast<int16_t*>(m4);
}

// One structure value per pixel copied into the three channels of the output
// (three consecutive values for the directions).
int showStructurePart(uint16_t* output, int width, int height, const uint16_t* structure, int first, bool direction)
{
    // Returns -1 for a null buffer or an empty size. structure holds five values per pixel.
    if (!output || !structure || !validSize(width, height))
        return -1;
    const size_t pixels = size_t(width) * size_t(height);
    // With direction, channel c takes value first + c; otherwise all three channels take value
    // first, which gives a grey picture.
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            output[i * 3 + size_t(c)] = structure[i * 5 + size_t(first + (direction ? c : 0))];
    return 0;
}

} // namespace

// Fills width x height x 5 structure values from the picture. Returns -1 for a null buffer or an
// empty size, and 0 otherwise.
int MP_calcStructureBuffer(const uint16_t* picture, int width, int height, uint16_t* structure)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !structure || !validSize(width, height))
        return -1;
    s_vars.width = width;
    s_vars.height = height;
    s_vars.picture = picture;
    s_vars.structure = structure;
    // s_vars is filled before the pass, because every task reads it.
    MP_RunRowPass(MP_task_calcStructureBuffer, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

// Writes the four masks for detector type 1..10 and then smooths them. Any other type clears all
// four masks before the same smoothing.
int MP_calcStructureDetection(int type, const uint16_t* picture, const uint16_t*, int width, int height,
                              int16_t* mask1, float smoothing, int16_t* mask2, int16_t* mask3, int16_t* mask4)
{
    static const MP_TaskFunc detectors[10] = {
        MP_task_calcStructureDetection_Landscape, MP_task_calcStructureDetection_Altstadt,
        MP_task_calcStructureDetection_Beach,     MP_task_calcStructureDetection_Blumen,
        MP_task_calcStructureDetection_Wald,      MP_task_calcStructureDetection_Wuste,
        MP_task_calcStructureDetection_Schneeberg, MP_task_calcStructureDetection_Sharpness,
        MP_task_calcStructureDetection_Luminance, MP_task_calcStructureDetection_Saturation};
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !mask1 || !mask2 || !mask3 || !mask4 || !validSize(width, height))
        return -1;
    int16_t* masks[4] = {mask1, mask2, mask3, mask4};
    const size_t pixels = size_t(width) * size_t(height);
    setMasks(mask1, mask2, mask3, mask4);
    s_vars.width = width;
    s_vars.height = height;
    s_vars.picture = picture;
    // The detectors write every pixel of all four masks.
    if (type >= 1 && type <= 10)
        MP_RunRowPass(detectors[type - 1], MP_TaskParams(nullptr, &s_vars), height);
    else
        for (int16_t* m : masks)
            memset(m, 0, pixels * sizeof(int16_t));
    MP_Params params{};
    const float s = MP_max(0.0f, smoothing);
    // The smoothing grows with the larger side and with smoothing^1.5. For 4000 x 3000 at
    // smoothing 0.25: 4000 x 0.48 x 0.125 x 0.5 = 120. Negative smoothing counts as 0.
    params.p[0][0] = float(MP_imax(width, height)) * 0.48f * (MP_pow(s, 1.5f) * 0.5f);
    params.p[1][0] = 2.0f;
    // Four indices, one blur task per mask.
    MP_RunIndexedPass(MP_task_blurStructureDetection, MP_TaskParams(&params, &s_vars), 4);
    return 0;
}

// Paints each pixel as the sum of the four mask colours, each scaled by its mask value and weight.
// Returns -1 for a null buffer or an empty size.
int MP_showStructureDetection(const uint16_t*, uint16_t* output, int width, int height, const int16_t* mask1,
                              const int16_t* mask2, const int16_t* mask3, const int16_t* mask4, float weight1,
                              float weight2, float weight3, float weight4, int color1, int color2, int color3,
                              int color4)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!output || !mask1 || !mask2 || !mask3 || !mask4 || !validSize(width, height))
        return -1;
    setMasks(mask1, mask2, mask3, mask4);
    const float weights[4] = {weight1, weight2, weight3, weight4};
    const int colors[4] = {color1, color2, color3, color4};
    for (int k = 0; k < 4; ++k) {
        // Only width, target and the mask fields are set; the height goes straight to the row
        // pass.
        s_vars.maskScale[k] = (weights[k] * 1.19680436e-07f) * 65536.0f;
        s_vars.colors[k] = colors[k];
    }
    s_vars.width = width;
    s_vars.target = output;
    MP_RunRowPass(MP_task_showStructureDetection, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

// Blends the picture toward the target through the weighted masks. The target is read as the
// second image and then overwritten.
int MP_blendStructureDetection(const uint16_t* picture, uint16_t* target, int width, int height,
                               const int16_t* mask1, const int16_t* mask2, const int16_t* mask3,
                               const int16_t* mask4, float weight1, float weight2, float weight3, float weight4)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !target || !mask1 || !mask2 || !mask3 || !mask4 || !validSize(width, height))
        return -1;
    setMasks(mask1, mask2, mask3, mask4);
    const float weights[4] = {weight1, weight2, weight3, weight4};
    // Weight 1 becomes 16384, and int() truncates. Weights in 0..1 keep the AVX2 path open; other
    // weights fall back to per-pixel sums.
    for (int k = 0; k < 4; ++k)
        s_vars.fixedWeights[k] = int(16384.0f * weights[k]);
    s_vars.width = width;
    s_vars.picture = picture;
    s_vars.target = target;
    MP_RunRowPass(MP_task_blendStructureDetection, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

// Moves each value from the picture toward the target by intensity, in steps of 1/8192. The target
// is both input and output.
int MP_blendBufferIntensity(const uint16_t* picture, uint16_t* target, int width, int height, float intensity)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !target || !validSize(width, height))
        return -1;
    // int() truncates, so intensity 0.5 gives 4096 and intensity 1 gives 8192.
    s_vars.intensity = int(8192.0f * intensity);
    s_vars.width = width;
    s_vars.picture = picture;
    s_vars.target = target;
    MP_RunRowPass(MP_task_blendBufferIntensity, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

// The three direction values 2..4, shown as an RGB picture.
int MP_showStructureChrominance(const void*, uint16_t* output, int width, int height, const uint16_t* structure)
{
    return showStructurePart(output, width, height, structure, 2, true);
}

// The detail value 1, shown as grey.
int MP_showStructureDetail(const void*, uint16_t* output, int width, int height, const uint16_t* structure)
{
    return showStructurePart(output, width, height, structure, 1, false);
}

// The luma value 0, shown as grey.
int MP_showStructureLuminance(const void*, uint16_t* output, int width, int height, const uint16_t* structure)
{
    return showStructurePart(output, width, height, structure, 0, false);
}
