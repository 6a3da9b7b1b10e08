// The operations of the OpenGL ES 2.0 device whose GL side is built with the transforms, texture
// units, programs, combiners, lights, fog and immediate mode. Until then each logs one error and
// does nothing.
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <set>
#include <string>

#include "Runtime/Utilities/Log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace
{
void LogPendingOnce(const char* operation)
{
    static std::set<std::string> logged;
    if (logged.insert(operation).second)
        LogErrorString(std::string("GfxDeviceGLES20::") + operation + " is not available on this device yet");
}

} // namespace

void GfxDeviceGLES20::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("ApplyCombinerSet");
}

void GfxDeviceGLES20::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                      const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("BindGpuPrograms");
}

void GfxDeviceGLES20::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    LogPendingOnce("DisposeSubProgram");
}
