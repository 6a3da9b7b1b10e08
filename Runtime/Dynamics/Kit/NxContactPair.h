#pragma once
// What the scene reports about two actors touching: the points of all their shape pairs and the
// summed forces of the last step that saw them touch.

#include "Runtime/Dynamics/Kit/NxFoundation.h"

// Contact events of an actor pair, also the report flags of actor-group pairs.
enum NxContactPairFlag
{
    NX_NOTIFY_ON_START_TOUCH = 2,
    NX_NOTIFY_ON_END_TOUCH = 4,
    NX_NOTIFY_ON_TOUCH = 8,
};

// A point of the pair's contact stream; a shape released since is null. The normal points from
// the second actor towards the first.
struct NxContactPoint
{
    NxShape* shapes[2];
    Vector3f point;
    Vector3f normal;
    float separation;
};

struct NxContactPair
{
    NxActor* actors[2];
    Vector3f sumNormalForce;
    Vector3f sumFrictionForce;
    const NxContactPoint* points;
    uint32_t pointCount;
};
