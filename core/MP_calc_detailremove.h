#pragma once
// Detail-removal operators: they weight all exposures of a series at once. For
// every pixel they compare the smoothed, tone-compressed brightness of the
// exposures, find the largest group that agrees, and give its members full
// weight (65535) and the others none, so that what shows in only a minority of
// the exposures drops out of the fused picture. The reveal operator inverts the
// choice: the agreeing group keeps 0 and every other exposure is weighted by how
// far it lies outside the group. A majority filter then clears isolated choices
// of the four selecting operators.
//
// Drivers take the series record, the class count k (threshold step and number
// of attempts), the box radius r (also the number of majority passes), the number
// of exposures n (at most MP_HDR_MAX_EXPOSURES), the progress category, the
// strength s of the compression curve and the progress window. They return 0,
// or -1 when the working arrays of their tasks cannot be had (maps untouched).

#include "core/MP_calc_fusion.h"
#include "core/MP_calc_types.h"

#include <cstdint>

typedef int (*MP_DetailDriver)(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                               float progressStart, float progressSpan);

int MP_calcPixelHDRDetailMultiMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                     float progressStart, float progressSpan);
int MP_calcPixelHDRDetailMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                float progressStart, float progressSpan);
int MP_calcPixelHDRDetailRGBMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan);
int MP_calcPixelHDRDetailLumBubble(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan);
int MP_calcPixelHDRDetailRevealLum(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan);

// The driver whose kernel name equals `name` exactly, or null (a name that only
// begins one of the five names runs none).
MP_DetailDriver MP_FindDetailDriver(const char* name);

// Entries 0..65535 of MP_itemp_table: the compression curve of strength s
// (identity at 0, steep at both ends and flat in the middle above).
void MP_calcDetailCompressionTable(float strength);
void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams t);

void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t);
// One majority pass over a row range: 65535 where at least 5 of the 9 positions of
// the 3 x 3 neighbourhood (edges repeated) are chosen, 0 elsewhere.
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t);
// Up to 16 such passes over a row range in one sweep, from the source map into
// the destination; the rows between the passes stay in the task's scratch slot
// (three rows per pass). The selecting drivers run their passes so and copy the
// result back, which leaves every map as the passes one by one would.
void MP_TaskErodes_calcPixelHDRDetailMedian(TaskFuncParams t);
// One majority pass of a width x height map from `from` into `to` on all cores
// (at least 2 chunks of row ranges).
void MP_DetailMajorityPass(const uint16_t* from, uint16_t* to, int width, int height);

// --- Sorting helpers -------------------------------------------------------------
// Ascending on 32-bit keys, the companion arrays moved in step. Ranges lo..hi are
// inclusive; the insertion sorts take lo..end - 1.
int MP_partition(int32_t* keys, int32_t* values, int lo, int hi);
void MP_quickSort(int32_t* keys, int32_t* values, int lo, int hi);
void MP_quickSortSingle(int32_t* keys, int32_t* values, int count);
void MP_quickSortSingle2(int32_t* keys, int32_t* values, int lo, int hi);
void MP_insertionSort(int32_t* keys, int32_t* values, int lo, int end);
void MP_quickSortInsertion(int32_t* keys, int32_t* values, int lo, int hi);
int MP_partitionRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi);
void MP_quickSortRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi);
void MP_insertionSortRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int end);
void MP_quickSortInsertionRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi);
