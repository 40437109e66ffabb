// Alignment settings: the four quality presets of the alignment searches.

#include "core/MP_calc.h"

#include <cstdio>

int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
float MP_align_multipass_minimumimprove = 0.002f;
int MP_align_mulitpass_maxpasses = 5;
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_equallinesx_stop = 2147483647;
int MP_align_scroll_equallinesy_stop = 30;
int MP_align_scroll_abtastrate = 37;
int MP_align_detail_equallines_stop = 30;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrateC = 100;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_abtastrateC = 100;

unsigned int* MP_Brush_buffer = nullptr;

namespace {
struct AlignPreset
{
    int maxpasses;
    float scrollRadius;
    int scrollYStop;
    int detailStop;
    float zoomPercent;
    int zoomSteps, zoomCenterSteps, zoomRate, zoomRateC;
    float rotateMaxAngle;
    int rotateSteps, rotateCenterSteps, rotateRate, rotateRateC;
};
const AlignPreset s_presets[4] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80},
    {5, 0.1f, 30, 30, 0.1f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100},
};
} // namespace

int MP_UI_SetAlignQualityValues(int quality)
{
    if (unsigned(quality) > 3u)
        quality = 1;
    const AlignPreset& p = s_presets[quality];
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_multipass_minimumimprove = 0.002f;
    MP_align_mulitpass_maxpasses = p.maxpasses;
    MP_align_scroll_radius = p.scrollRadius;
    MP_align_scroll_equallinesx_stop = 2147483647;
    MP_align_scroll_equallinesy_stop = p.scrollYStop;
    MP_align_scroll_abtastrate = 37;
    MP_align_detail_equallines_stop = p.detailStop;
    MP_align_zoom_percent = p.zoomPercent;
    MP_align_zoom_steps = p.zoomSteps;
    MP_align_zoom_centersteps = p.zoomCenterSteps;
    MP_align_zoom_abtastrate = p.zoomRate;
    MP_align_zoom_abtastrateC = p.zoomRateC;
    MP_align_rotate_maxangle = p.rotateMaxAngle;
    MP_align_rotate_anglesteps = p.rotateSteps;
    MP_align_rotate_centersteps = p.rotateCenterSteps;
    MP_align_rotate_abtastrate = p.rotateRate;
    MP_align_rotate_abtastrateC = p.rotateRateC;

    if (MP_UI_GetShowExecuteKernelOutput()) {
        printf("------------------------------------ \n");
        printf("Align Quality: %d\r\n", quality);
        printf("---------------- \n");
        printf("MP_align_scroll_radius: %f\r\n", MP_align_scroll_radius);
        printf("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
        printf("\n");
        printf("MP_align_zoom_percent: %f\r\n", MP_align_zoom_percent);
        printf("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
        printf("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
        printf("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
        printf("\n");
        printf("MP_align_rotate_maxangle: %f\r\n", MP_align_rotate_maxangle);
        printf("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
        printf("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
        printf("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
        printf("------------------------------------ \n");
    }
    return quality;
}
