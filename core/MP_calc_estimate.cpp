#include "core/MP_calc_estimate.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxTasks = 32;

struct TaskVariables
{
    const uint16_t* image;
    int width;
    int step;
    int64_t sums[kMaxTasks];
};

TaskVariables TaskParamsV;

// Sums |mask response| over the sampled rows [first, end) (sample index r is image
// row 1 + r * step) into the task's own slot, so the total does not depend on how
// the rows were split.
void MP_Task_calcOptimizeDeNoiseValue(TaskFuncParams t)
{
    TaskVariables* v = MP_TaskVariables<TaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const int stride = v->width * 3;
    int64_t sum = 0;
    for (int r = first; r < end; ++r) {
        const int y = 1 + r * v->step;
        const uint16_t* up = v->image + size_t(y - 1) * stride;
        const uint16_t* row = up + stride;
        const uint16_t* down = row + stride;
        for (int x = 1; x < v->width - 1; x += v->step) {
            const int c = x * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const int i = c + ch;
                const int response = int(up[i - 3]) - 2 * int(up[i]) + int(up[i + 3]) - 2 * int(row[i - 3]) +
                                     4 * int(row[i]) - 2 * int(row[i + 3]) + int(down[i - 3]) - 2 * int(down[i]) +
                                     int(down[i + 3]);
                sum += std::abs(response);
            }
        }
    }
    v->sums[t.w[0]] = sum;
}

} // namespace

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step)
{
    if (step < 1)
        step = 1;
    if (!rgb48 || width < 3 || height < 3)
        return 0.0f;
    // A picture without enough sampled interior has no estimate (the normaliser
    // below would be zero or negative).
    const double normaliser = (double((width - 2) / step) * 6.0 - 12.0) * double((height - 2) / step - 2);
    if (normaliser <= 0.0)
        return 0.0f;

    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    TaskParamsV.image = rgb48;
    TaskParamsV.width = width;
    TaskParamsV.step = step;
    const int rows = (height - 3) / step + 1; // interior rows 1 .. height - 2, every step-th
    const int n = MP_imin(MP_imax(1, MP_idealThreadCount), kMaxTasks);
    TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    int first = 0;
    for (int k = 0; k < n; ++k) {
        const int end = MP_RowRangeEnd(k + 1, rows, n);
        TaskParamsV.sums[k] = 0;
        if (end > first) {
            base.w[0] = uint64_t(k);
            base.w[1] = MP_PackRange(first, end);
            C_AddTask(MP_Task_calcOptimizeDeNoiseValue, base);
            first = end;
        }
    }
    C_WaitTasks();
    int64_t sum = 0;
    for (int k = 0; k < n; ++k)
        sum += TaskParamsV.sums[k];

    const double sigma = double(sum) * 0.33333 / 65535.0 * 1.2533141 / normaliser;
    if (MP_UI_GetShowExecuteKernelOutput() && MP_UI_GetAnimMode() != 1)
        printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(start), sigma);
    return float(sigma * 10.0);
}
