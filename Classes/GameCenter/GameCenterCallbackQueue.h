#pragma once
// The Game Center callback queue: (method name, integer) signals that a request has finished,
// appended from any thread and delivered one per frame by the frame loop, by calling the static
// method of that name on the managed GameCenterPlatform with the integer (or without an argument).

#include <cstddef>

// The value that calls the method without an argument.
constexpr int kGameCenterNoArgument = -1000;

// Any thread. The name must be a constant text.
void QueueGameCenterCallback(const char* methodName, int value);
void QueueGameCenterCallbackNoArgument(const char* methodName);
// Main thread: delivers the front entry, if any. The entry is taken out under the queue's lock and
// delivered unlocked, so completion threads never wait for a script.
void PumpGameCenterCallback();
size_t PendingGameCenterCallbackCount();
