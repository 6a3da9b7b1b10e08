#pragma once
// The character controllers' side of physics: the controller manager made at physics start-up
// (with its own allocator and the list of controllers) and the process-wide hit report, which
// collects the shapes a controller bumps into while it moves when its game object handles
// "OnControllerColliderHit". No character-controller component exists in this build, so the
// manager holds no controllers and the hit list stays empty. Main thread only.

#include <memory>
#include <vector>

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxController.h"

class Collider;
class ControllerManagerAllocator;
class NxControllerManager;

struct ControllerHitRecord
{
    Collider* collider;
    Vector3f point;
    Vector3f normal;
    Vector3f moveDirection;
    float moveLength;
};

class ControllerHitReport : public NxUserControllerHitReport
{
public:
    NxControllerAction onShapeHit(const NxControllerShapeHit& hit) override;
    NxControllerAction onControllerHit(const NxControllersHit& hit) override;

    std::vector<ControllerHitRecord>& GetHits() { return m_Hits; }

private:
    std::vector<ControllerHitRecord> m_Hits;
};

ControllerHitReport& GetControllerHitReport();

struct ControllerManagerHolder
{
    NxControllerManager* manager = nullptr;
    ControllerManagerAllocator* allocator = nullptr;
    KitVector<NxController*> controllers;
};

// Physics start-up and shutdown; the holder is null outside them.
void CreateControllerManager();
void ReleaseControllerManager();
ControllerManagerHolder* GetControllerManagerHolder();
