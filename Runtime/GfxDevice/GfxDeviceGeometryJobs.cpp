// The device's skinning job queue: one process-wide list of job copies run as one job group of
// the scheduler, each writing into its mapped output stream.
#include "Runtime/GfxDevice/GfxDevice.h"

#include "Runtime/Geometry/SkinMeshJob.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct GeometryJobEntry
{
    SkinMeshJob job;
    VBO* output;
};

struct GeometryJobQueue
{
    // Sized in BeginGeometryJobs and never grown while jobs run: the workers hold pointers into it.
    dynamic_array<GeometryJobEntry> entries{ kMemSkinning };
    size_t room = 0;
    int group = -1;
};

GeometryJobQueue& Queue()
{
    static GeometryJobQueue queue;
    return queue;
}
} // namespace

void GfxDevice::BeginGeometryJobs(int jobCount)
{
    GeometryJobQueue& queue = Queue();
    queue.entries.clear();
    queue.room = size_t(jobCount > 0 ? jobCount : 0);
    queue.entries.reserve(queue.room);
    queue.group = GetJobScheduler().BeginGroup(jobCount);
}

bool GfxDevice::QueueGeometryJob(const SkinMeshJob& job, VBO* output)
{
    GeometryJobQueue& queue = Queue();
    SkinMeshJob copy = job;
    if (queue.group == -1 || queue.entries.size() >= queue.room)
    {
        LogErrorString("GfxDevice::QueueGeometryJob: more jobs than BeginGeometryJobs made room for");
        copy.FreeBuffer();
        return false;
    }
    VertexStreamData stream;
    if (output != nullptr && !output->MapVertexStream(stream, 0))
    {
        copy.FreeBuffer();
        return false;
    }
    if (output != nullptr)
        copy.output = stream.buffer;
    queue.entries.push_back(GeometryJobEntry{ copy, output });
    GetJobScheduler().SubmitJob(queue.group, SkinMeshJobEntry, &queue.entries.back().job, nullptr);
    return true;
}

int GfxDevice::WaitGeometryJobs()
{
    GeometryJobQueue& queue = Queue();
    if (queue.group != -1)
        GetJobScheduler().WaitForGroup(queue.group);
    queue.group = -1;
    for (GeometryJobEntry& entry : queue.entries)
    {
        if (entry.output != nullptr)
            entry.output->UnmapVertexStream(0);
        entry.job.FreeBuffer();
    }
    queue.entries.clear();
    return 0;
}
