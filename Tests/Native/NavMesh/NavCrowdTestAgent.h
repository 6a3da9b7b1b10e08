#pragma once
// The owner side of a crowd slot for tests and benchmarks: fills a slot the way an agent component
// places itself on the mesh, and a crowd over a builder mesh.

#include <memory>

#include "Runtime/NavMesh/NavCrowd.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

// Agent parameters: radius 0.5, height 2, acceleration 8, speed 2, priority 0, every walkable flag.
nmSimAgentParams TestAgentParams(uint8_t updateFlags);

// Places an agent in slot index at the polygon nearest to pos (growing the crowd when needed);
// false when no polygon is near.
bool PlaceTestAgent(nmCrowdSim& crowd, int index, const float* pos, const nmSimAgentParams& params);

// A crowd on a builder mesh, initialised as the navigation manager does.
struct NavTestCrowd
{
    explicit NavTestCrowd(std::unique_ptr<NavTestMesh> mesh, int maxIterations = 100);

    // Places an agent at (x, y, z) in the next slot; returns its index.
    int Add(float x, float y, float z, uint8_t flags, int priority = 0);
    // Finds the destination's polygon and requests it.
    bool Request(int index, float x, float y, float z);
    void Step(int updates = 1, float dt = 0.1f);
    nmSimAgent& Agent(int index) { return *crowd.GetAgent(index); }

    std::unique_ptr<NavTestMesh> m;
    nmCrowdSim crowd;
    int placed = 0;
};

// A profiling context that counts timer calls.
class CountingContext : public nmContext
{
public:
    void ResetLog() override {}
    void Log(const char*) override {}
    void ResetTimers() override {}
    void StartTimer(int) override { ++starts; }
    void StopTimer(int) override { ++stops; }
    float GetAccumulatedTime(int) const override { return -1; }

    int starts = 0;
    int stops = 0;
};
