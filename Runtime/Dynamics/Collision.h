#pragma once
// The native record of one collision that the collision messages hand to their receivers: the
// two rigid bodies and colliders of the pair, their relative velocity and the contact points.
// Bit 0 of the flags: the receiver is the second object of the pair.

#include <cstdint>
#include <vector>

#include "Runtime/Math/Vector3.h"

class Collider;
namespace Tarnu { class Component; }

struct CollisionContact
{
    Vector3f point;
    Vector3f normal;
    Collider* colliders[2];
};

struct Collision
{
    uint8_t flags = 0;
    Tarnu::Component* rigidbodies[2] = { nullptr, nullptr };
    Collider* colliders[2] = { nullptr, nullptr };
    Vector3f relativeVelocity = Vector3f::zero;
    std::vector<CollisionContact> contacts;

    bool ReceiverIsSecond() const { return (flags & 1) != 0; }
};
