#pragma once
// The one entry through which every named kernel runs: completes the parameter
// block from the core's settings and the kernel registry and hands the run to
// the CPU dispatcher. The device back-end shares this class.

#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <QString>

#include <vector>

struct MP_Params;

class OpenCLManager
{
public:
    static OpenCLManager* getInstance();
    static OpenCLManager* getInstancePtr() { return m_pInstance; }
    static void destroy();

    // Runs the kernel `name` on the image; buffers hold the pixels whatever their
    // declared element type. Returns 0 when cancelled, not needed or unknown,
    // else the dispatcher's result (0, -1 driver failure, -2 missing buffer).
    int executeKernel(const char* name, unsigned width, unsigned height, float* src, float* dst,
                      unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params, int category,
                      float progressStart, float progressDelta, bool uploadSource, bool readBackResult);
    // The whole-image runner: the block must have been completed by executeKernel.
    int executeKernelFull(const char* name, unsigned width, unsigned height, float* src, float* dst,
                          unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params, int category,
                          float progressStart, float progressDelta, bool uploadSource, bool readBackResult);

    float getKernelMultiplier(const char* name);
    static void SetGeometryToParams(MP_Params* params, int slot, int geometry, float v0, float v1, float v2, float v3,
                                    float v4, float v5, float v6, float v7);
    static void setKernelSuperquadricTable(int n, MP_Params* params);

    // The kernel name of the current (or last) run.
    static const char* currentKernelName() { return s_szKernelName; }
    const QString& deviceInfo() const { return m_strDeviceInfo; }

    // Longest kernel name; the process-wide name buffer holds one more byte.
    static constexpr int KernelNameMax = 255;

private:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // Half-width of the neighbourhood of a run: kernel size x quality, at least 1.
    static int halfWidth(int kernelSize, float multiplier);
    void placePointOfInterest(MP_Params* params, int slot);

    cl_int m_iStatus = 0;
    cl_context m_pContextCPU = nullptr;
    cl_command_queue m_pQueueCPU = nullptr;
    cl_program m_pProgramCPU = nullptr;
    cl_context m_pContextGPU = nullptr;
    cl_command_queue m_pQueueGPU = nullptr;
    cl_program m_pProgramGPU = nullptr;
    cl_mem m_pImageBuffer[2] = {nullptr, nullptr};
    int m_iInputBuffer = 0;
    int m_iOutputBuffer = 1;
    std::vector<cl_event> m_vecWriteEvents;
    std::vector<cl_event> m_vecKernelEvents;
    QString m_strDeviceInfo;

    static OpenCLManager* m_pInstance;
    static char s_szKernelName[KernelNameMax + 1];
};
