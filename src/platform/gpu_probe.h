#pragma once
// Whether OpenGL on this display runs on a GPU, asked by a process of its own: a machine without
// a GPU offers OpenGL on a software rasteriser, whose driver, once loaded, keeps its threads and
// tens of MiB for as long as the process lives, even after its last context is gone. The probe
// process takes them with it when it ends.
#include <string>

namespace platform_internal {

// Starts the probe in a process forked from this one, which must not have started SDL or any
// thread yet; the answer is read when the window's renderer is chosen.
void startGpuProbe();

enum class GpuAnswer {
    NotAsked,            // no probe was started
    Gpu,                 // OpenGL runs on a GPU
    SoftwareRasteriser,  // OpenGL runs on the processor
    NoOpenGl,            // no OpenGL context could be made, or the probe gave no answer
};

struct GpuProbe {
    GpuAnswer answer = GpuAnswer::NotAsked;
    std::string glRenderer;  // what the OpenGL driver calls itself
};

// The probe's answer, waiting for it a few seconds at most; asked again, the same answer.
const GpuProbe& gpuProbe();
// Whether gpuProbe gives its answer without waiting: the probe has answered or ended, or none
// is out.
bool gpuProbeAnswered();

// Whether the name an OpenGL driver gives itself is that of a software rasteriser.
bool softwareRasteriser(const std::string& glRenderer);

}  // namespace platform_internal
