/*
 * Keeps the accelerometer samples of one touch frame in a queue shared by the whole process.
 * AddAccelerometerSample remaps and stores them and the getters return copies; each of these takes
 * the same mutex, so a reader never sees a half-written sample.
 */
#include "Classes/Input/MotionSensors.h"

#include "Runtime/Utilities/Mutex.h"

namespace
{
struct AccelerationQueue
{
    RecursiveMutex mutex;
    std::vector<AccelerationEvent> events;
    Vector3f last;
    double lastTimestamp = 0;
    unsigned lastFrame = 0;
};

AccelerationQueue& Queue()
{
    static AccelerationQueue queue;
    return queue;
}
} // namespace

bool IsAccelerometerAvailable()
{
    return false;
}

// Without an accelerometer (always, on a desktop) no updates start.
void StartMotionSensors() {}

void StopMotionSensors() {}

// The orientation turns x and y and leaves z alone: (1, 2, 3) becomes (-1, -2, 3) for 2, (-2, 1,
// 3) for 3 and (2, -1, 3) for 4; other values return the vector unchanged.
Vector3f RemapToOrientation(const Vector3f& v, int orientation)
{
    switch (orientation)
    {
    case 2: return Vector3f(-v.x, -v.y, v.z);
    case 3: return Vector3f(-v.y, v.x, v.z);
    case 4: return Vector3f(v.y, -v.x, v.z);
    default: return v;
    }
}

void AddAccelerometerSample(const Vector3f& sample, double timestamp, int orientation, unsigned frame)
{
    AccelerationQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    Vector3f remapped = RemapToOrientation(sample, orientation);
    if (queue.lastFrame != frame)
        queue.events.clear();
    // A zero timestamp means there is no earlier sample, so samples at 10.0 and 10.5 seconds get 0
    // and 0.5. The last timestamp survives a change of frame, so a new frame's first sample still
    // measures from the one before it.
    float deltaTime = queue.lastTimestamp != 0 ? static_cast<float>(timestamp - queue.lastTimestamp) : 0.0f;
    queue.events.push_back(AccelerationEvent{remapped, deltaTime});
    queue.last = remapped;
    queue.lastTimestamp = timestamp;
    queue.lastFrame = frame;
}

std::vector<AccelerationEvent> GetAccelerationEvents()
{
    AccelerationQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    return queue.events;
}

Vector3f GetLastAcceleration()
{
    AccelerationQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    return queue.last;
}

void ClearAccelerationQueue()
{
    AccelerationQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    queue.events.clear();
    queue.last = Vector3f(0, 0, 0);
    // Back to zero, so that the next sample starts with a delta of 0 rather than the gap since the
    // last one.
    queue.lastTimestamp = 0;
    queue.lastFrame = 0;
}
