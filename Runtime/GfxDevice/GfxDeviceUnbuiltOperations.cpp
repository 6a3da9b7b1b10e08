// Base operations whose behaviour belongs to systems that are not built yet: the skinning job
// queue and the two batching paths. Until each lands, its operations log one error and do nothing, so a caller sees
// the missing piece instead of a silent wrong picture.
#include "Runtime/GfxDevice/GfxDevice.h"

#include <set>
#include <string>

#include "Runtime/Utilities/Log.h"

namespace
{
void LogUnbuiltOnce(const char* operation)
{
    static std::set<std::string> logged;
    if (logged.insert(operation).second)
        LogErrorString(std::string("GfxDevice::") + operation + " is not available: the system it belongs to is not built");
}
} // namespace

void GfxDevice::BeginGeometryJobs(int)
{
    LogUnbuiltOnce("BeginGeometryJobs");
}

bool GfxDevice::QueueGeometryJob(const SkinMeshJob&, VBO*)
{
    LogUnbuiltOnce("QueueGeometryJob");
    return false;
}

int GfxDevice::WaitGeometryJobs()
{
    return 0;
}

bool GfxDevice::OpenDynamicBatch(const ChannelInfoArray&, GfxPrimitiveType)
{
    LogUnbuiltOnce("OpenDynamicBatch");
    return false;
}

int GfxDevice::AppendToDynamicBatch(uint32_t, uint32_t, size_t, const uint16_t*, uint32_t)
{
    return 0;
}

void GfxDevice::CloseDynamicBatch(VBO&, const Matrix4x4f&, int)
{
}

bool GfxDevice::OpenStaticBatch(const ChannelInfoArray&, uint32_t, uint32_t, uint32_t, GfxPrimitiveType)
{
    LogUnbuiltOnce("OpenStaticBatch");
    return false;
}

void GfxDevice::AppendToStaticBatch(const VertexBufferData&, uint32_t, uint32_t, const Matrix4x4f&, const uint16_t*,
                                    uint32_t)
{
}

void GfxDevice::CloseStaticBatch(int)
{
}
