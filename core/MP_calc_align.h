#pragma once
// Settings of the alignment searches, set by quality preset.

extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_multipass_minimumimprove;
extern int MP_align_mulitpass_maxpasses;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_equallinesx_stop;
extern int MP_align_scroll_equallinesy_stop;
extern int MP_align_scroll_abtastrate;
extern int MP_align_detail_equallines_stop;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrateC;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrateC;

// Quality 0..3; any other value (negative ones included) acts as 1. Returns the quality used.
int MP_UI_SetAlignQualityValues(int quality);

// The weight-map brush picture (32-bit pixels); null while no brush exists.
extern unsigned int* MP_Brush_buffer;

// --- Alignment searches ---------------------------------------------------------------------
// Each search compares the 4-level bitmap of `image` (RGB48, changed in place on success)
// with the master's smoothed bitmap `referenceBitmap`. `buffer` is null (the search
// allocates its own) or 8 * width * height bytes: bitmap, smoothing scratch, corrected image.
// `reference` is only tested for null. Status: 0 corrected, -1 no memory or no reference
// bitmap, -2 null image, -3 too little information, -4 already aligned, -5 no improvement.
int MP_UI_buildAlignmentScroll(void* buffer, unsigned short* reference, unsigned short* image, int width,
                               int height, float* congruenceBefore, float accuracy, float radiusFactor,
                               float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                               unsigned char* referenceBitmap);
int MP_UI_buildAlignmentRotate(int pass, void* buffer, unsigned short* reference, unsigned short* image, int width,
                               int height, float unused1, float unused2, float unused3, int resampleMode,
                               float* congruenceBefore, float* congruenceAfter, int* left, int* top, int* right,
                               int* bottom, unsigned char* referenceBitmap);
int MP_UI_buildAlignmentZoom(int pass, void* buffer, unsigned short* reference, unsigned short* image, int width,
                             int height, float unused1, float unused2, int resampleMode, float* congruenceBefore,
                             float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                             unsigned char* referenceBitmap);
int MP_UI_buildAlignmentDetail(void* buffer, unsigned short* reference, unsigned short* image, int width, int height,
                               int resampleMode, float blockFactor, float radiusFactor, float matchShare,
                               int gridSpacing, float* congruenceBefore, float* congruenceAfter,
                               unsigned char* referenceBitmap);
int MP_UI_buildAlignmentMicroDetail(void* buffer, unsigned short* reference, unsigned short* image, int width,
                                    int height, int resampleMode, float* congruenceBefore, float* congruenceAfter,
                                    unsigned char* referenceBitmap);

// A working buffer registered here carries its exposure's smoothed bitmap from one search
// to the next search of the same picture (same pointer and size), which then skips making
// it again. Only while the pictures change through the searches alone: register a buffer
// (again) after any other change to them, and forget it before it is freed.
void MP_alignKeepBitmapIn(const void* buffer);
void MP_alignForgetBitmapIn(const void* buffer);

// Sampled score of one rotation by `angle` (radians) about (cx, cy); abandoned early
// once it cannot beat `best`.
float MP_buildAlignmentRotateSingle(void* unused, const unsigned char* referenceBitmap,
                                    const unsigned char* bitmap, int width, int height, float angle, float cx,
                                    float cy, float best);
// Sampled score of one scale about (cx, cy); `columns` holds at least width ints.
float MP_buildAlignmentZoomSingle(int* columns, const unsigned char* referenceBitmap, const unsigned char* bitmap,
                                  int width, int height, float scale, float cx, float cy, float best);
