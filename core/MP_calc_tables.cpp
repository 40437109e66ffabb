// Global lookup tables, random generators, sorting, timing and disk queries.

#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"

#include <sys/statvfs.h>
#include <sys/time.h>

float MP_exp_table[65536];
float MP_sqrt_table[65536];
float MP_qurt_table[65536];
float MP_log2_table[65536];
int16_t MP_brtemp_table[131072];
uint16_t MP_pic_colorcicle[80 * 80 * 3];
uint16_t MP_pic_mandelbrot[250 * 250 * 3];

void MP_BuildGlobalTables()
{
    for (int i = 0; i < 65536; ++i) {
        const float f = float(i) / 65535.0f;
        MP_exp_table[i] = MP_exp(-f);
        // Each of the four tables maps index i to the value at i / 65535, so index 0 stands for 0
        // and index 65535 for 1.
        MP_sqrt_table[i] = MP_sqrt(f);
        MP_qurt_table[i] = MP_sqrt(MP_sqrt(f));
        const float l = MP_log2(1.0f + f);
        // log2(1 + f) is 0 only at f = 0, and that entry gets 0.001 instead, so every entry is
        // positive.
        MP_log2_table[i] = l > 0.0f ? l : 0.001f;
    }
    // The index is v + 65536, and the entry is v clamped to -32767..32767: index 0 (v = -65536)
    // holds -32767, index 65536 holds 0.
    for (int v = -65536; v < 65536; ++v)
        MP_brtemp_table[v + 65536] = int16_t(MP_iclamp(v, -32767, 32767));
}

void MP_BuildColorCircle()
{
    uint16_t* out = MP_pic_colorcicle;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            float r, g, b;
            // Pixel (x, y) is sampled at x / 80, y / 80, so positions run 0..0.9875 and never
            // reach 1; the output is row-major interleaved R, G, B.
            MP_UI_PostoRGB(&r, &g, &b, float(x) / 80.0f, float(y) / 80.0f);
            *out++ = uint16_t(int(65535.0f * r));
            *out++ = uint16_t(int(65535.0f * g));
            *out++ = uint16_t(int(65535.0f * b));
        }
    }
}

// --- Random generators: a 32-bit linear congruential generator ---------------

int MP_arrayrandomseed[1024];

static inline int nextRandom(int& seed)
{
    // The unsigned multiply wraps modulo 2^32; the result is bits 16..30 of the new seed, in
    // 0..32767.
    seed = int(uint32_t(seed) * 214013u + 2531011u);
    return (seed >> 16) & 0x7FFF;
}

int MP_rand() { return nextRandom(MP_randomseed); }
void MP_UI_SetNewRandomSeed() { MP_randomseed = MP_rand(); }
// Index must be 0..1023, as for MP_ArrayRand; each slot is its own independent sequence.
void MP_UI_SetArrayRandomSeed(int index, int seed) { MP_arrayrandomseed[index] = seed; }
int MP_ArrayRand(int index) { return nextRandom(MP_arrayrandomseed[index]); }

// --- Sorting 16-bit values ---------------------------------------------------------

void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int end)
{
    // Sorts values[first, end) ascending; end is exclusive.
    for (int i = first + 1; i < end; ++i) {
        const unsigned short v = values[i];
        int j = i - 1;
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last)
{
    if (first == last)
        return;
    // Ranges of more than 16 elements are partitioned around the middle value. The left part
    // recurses, and the loop goes on with the right part, so recursion runs only into the left
    // parts.
    while (last - first > 15) {
        const unsigned short pivot = values[(first + last) / 2];
        int i = first, j = last;
        for (;;) {
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (j < i)
                break;
            const unsigned short t = values[i];
            values[i] = values[j];
            values[j] = t;
            ++i;
            --j;
            if (j < i)
                break;
        }
        if (j > first)
            MP_UI_quickSortInsertion_ushort_single(values, first, j);
        if (i < last)
            first = i;
        else
            return;
    }
    // last is inclusive, so last + 1 is the exclusive end that the insertion sort takes.
    MP_UI_insertionSort_ushort_single(values, first, last + 1);
}

// --- Stopwatch and time of day ------------------------------------------------------

static timeval g_time;

double MP_UI_GetActualTime()
{
    timeval t;
    gettimeofday(&t, nullptr);
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

double MP_UI_CalcTimeDifference(double start) { return MP_UI_GetActualTime() - start; }

void MP_UI_SetTime() { gettimeofday(&g_time, nullptr); }

double MP_UI_GetTimeDifference()
{
    timeval t;
    gettimeofday(&t, nullptr);
    // A negative microsecond difference still sums correctly: 1.9 s to 2.1 s gives 1000 - 800 =
    // 200 ms. MP_UI_SetTime must run first.
    return double(t.tv_sec - g_time.tv_sec) * 1000.0 + double(t.tv_usec - g_time.tv_usec) / 1000.0;
}

// --- Disk space ------------------------------------------------------------------------

void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* total, double* freeSpace)
{
    struct statvfs st;
    // A null path or a failing statvfs reports -1 for both outputs.
    if (!path || statvfs(path, &st) != 0) {
        if (total) *total = -1.0;
        if (freeSpace) *freeSpace = -1.0;
        return;
    }
    // This factor converts bytes to GiB (2^30). f_bfree also counts blocks reserved for the
    // superuser.
    const double scale = 1.0 / 1024.0 / (1024.0 * 1024.0);
    if (total) *total = double(st.f_frsize) * double(st.f_blocks) * scale;
    if (freeSpace) *freeSpace = double(st.f_frsize) * double(st.f_bfree) * scale;
}
