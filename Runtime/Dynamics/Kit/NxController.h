#pragma once
// Character controllers as the kit reports their hits: the hit report interface the host
// implements and the records it receives. The kit's manager holds no controllers in this build.

#include "Runtime/Dynamics/Kit/NxFoundation.h"

class NxController
{
public:
    void* userData = nullptr;
};

struct NxExtendedVec3
{
    double x, y, z;
};

// A controller moving into a shape.
struct NxControllerShapeHit
{
    NxController* controller;
    NxShape* shape;
    NxExtendedVec3 worldPos;
    Vector3f worldNormal;
    uint32_t id;
    Vector3f dir;
    float length;
};

// A controller moving into another.
struct NxControllersHit
{
    NxController* controller;
    NxController* other;
};

enum NxControllerAction
{
    NX_ACTION_NONE = 0,
    NX_ACTION_PUSH = 1,
};

class NxUserControllerHitReport
{
public:
    virtual NxControllerAction onShapeHit(const NxControllerShapeHit& hit) = 0;
    virtual NxControllerAction onControllerHit(const NxControllersHit& hit) = 0;
    virtual ~NxUserControllerHitReport() = default;
};
