#pragma once
// Motion input. A desktop has no accelerometer, gyroscope or device motion: the sensors report
// "not available" and nothing starts; tests inject accelerometer samples, which are remapped to the
// screen orientation and queued per touch frame like a device's. Samples may come from any thread.

#include <vector>

#include "Runtime/Math/Vector3.h"

struct AccelerationEvent
{
    Vector3f acceleration;
    float deltaTime;
};

bool IsAccelerometerAvailable();
// Starts nothing without an accelerometer (always, here).
void StartMotionSensors();
void StopMotionSensors();
// A sample (x, y, z) at `timestamp` seconds, with the screen orientation (2-4 turn it), queued
// under the current touch frame `frame`: a sample of a new frame clears the queue first.
void AddAccelerometerSample(const Vector3f& sample, double timestamp, int orientation, unsigned frame);
std::vector<AccelerationEvent> GetAccelerationEvents();
Vector3f GetLastAcceleration();
void ClearAccelerationQueue();
// The remap of a device vector to an orientation.
Vector3f RemapToOrientation(const Vector3f& vector, int orientation);
