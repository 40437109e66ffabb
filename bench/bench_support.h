#pragma once
// Pictures and peer tools shared by the benchmark programs.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#ifndef LUMENTIS_TESTDATA
#define LUMENTIS_TESTDATA "../shared/testdata"
#endif

// A real photograph of the test set, upscaled to width x height as RGB48 (rows top down).
inline bool LoadUpscaledPhotograph(std::vector<uint16_t>& rgb48, int width, int height)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bmp = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    FIBITMAP* rgb = bmp ? FreeImage_ConvertToRGB16(bmp) : nullptr;
    FIBITMAP* big = rgb ? FreeImage_Rescale(rgb, width, height, FILTER_BILINEAR) : nullptr;
    bool ok = false;
    if (big) {
        rgb48.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(big, height - 1 - y));
            uint16_t* o = &rgb48[size_t(y) * width * 3];
            for (int x = 0; x < width; ++x, o += 3)
                o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
        }
        ok = true;
    }
    for (FIBITMAP* b : {big, rgb, bmp})
        if (b)
            FreeImage_Unload(b);
    return ok;
}

// The picture as a PFS stream (CIE XYZ floats) for the peer tone-mapping tools; "" on failure.
inline std::string WritePfsPicture(const std::vector<uint16_t>& rgb48, int width, int height, const char* path)
{
    FILE* f = fopen(path, "wb");
    if (!f)
        return "";
    fprintf(f, "PFS1\n%d %d\n3\n0\nX\n0\nY\n0\nZ\n0\nENDH", width, height);
    const float m[3][3] = {{0.4124f, 0.3576f, 0.1805f}, {0.2126f, 0.7152f, 0.0722f}, {0.0193f, 0.1192f, 0.9505f}};
    std::vector<float> plane(size_t(width) * height);
    for (int ch = 0; ch < 3; ++ch) {
        for (size_t i = 0; i < plane.size(); ++i) {
            const uint16_t* s = &rgb48[i * 3];
            plane[i] = (m[ch][0] * s[0] + m[ch][1] * s[1] + m[ch][2] * s[2]) * (1.0f / 65535.0f);
        }
        fwrite(plane.data(), sizeof(float), plane.size(), f);
    }
    fclose(f);
    return path;
}

// Times a peer tool on a PFS picture, when it is installed.
inline void RunPeerTool(benchmark::State& state, const char* tool, const std::string& pfsPath, int64_t pixels)
{
    const std::string probe = std::string("command -v ") + tool + " > /dev/null 2>&1";
    if (std::system(probe.c_str()) != 0) {
        state.SkipWithError("peer tool not installed");
        return;
    }
    if (pfsPath.empty()) {
        state.SkipWithError("cannot write the PFS picture");
        return;
    }
    // Fixed paths and a fixed tool name: nothing from outside reaches the command.
    const std::string cmd = std::string(tool) + " < " + pfsPath + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0)
            state.SkipWithError("peer tool failed");
    state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
}

// Keeps each benchmark's median real time per iteration (by function name) for the
// ratios a program prints at the end: on a shared machine the median of the
// repetitions stands up best to a busy moment.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                // By function, and by the full run name with its arguments and options.
                ms[r.run_name.function_name] = r.GetAdjustedRealTime();
                ms[r.run_name.str()] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
};
