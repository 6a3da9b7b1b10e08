#pragma once
// The agent services of a navigation agent: destination, remaining distance, stopping near the
// goal, replanning a stale path, and writing the crowd agent's position and heading back to the
// transform. Placing the agent (filling its crowd slot, setting crowdIndex) belongs to the owner.

#include <cstdint>

#include "Runtime/NavMesh/NavCrowd.h"

namespace Tarnu { class Transform; }

class NavAgent
{
public:
    // Bits of state.
    enum : uint8_t
    {
        kUpdatePosition = 1 << 0,
        kUpdateRotation = 1 << 1,
        kStopping = 1 << 2,
        kStoppedOnRequest = 1 << 3,
        kRotationHeld = 1 << 4
    };

    explicit NavAgent(Tarnu::Transform* transform);
    virtual ~NavAgent() {}

    // The manager purged the crowd this agent stood in: forget the slot.
    virtual void DetachFromManager() { crowdIndex = -1; }

    bool SetDestination(const float* position);
    float GetRemainingDistance() const;
    void ResetPath();
    bool HasPath() const;
    bool IsPathValid() const;
    bool IsPathPartial() const;
    bool IsPathStale() const;
    bool IsCrossingBridge() const;
    // Called by the manager after each crowd step.
    void UpdateState(float dt);

    float destination[3];
    float baseOffset;
    float angularSpeed;      // degrees per second
    float heading;           // radians about the up axis; +infinity = not read yet
    float stoppingDistance;
    int32_t crowdIndex;      // -1 = not placed on a mesh
    uint32_t targetRef;      // 0xFFFFFFFF = none
    uint8_t autoRepath;
    uint8_t state;

private:
    nmSimAgent* CrowdAgent() const;
    void UpdateStopping(float remaining);
    void AutoRepath(float remaining);
    void UpdateTransform(float dt);
    void UpdateRotation(float dt);

    Tarnu::Transform* m_Transform;
};
