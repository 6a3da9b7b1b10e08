// The native classes of this area: the physics manager, bodies and colliders.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"

namespace
{
// The third column is the base class's id: BoxCollider's 56 is the id in Collider's row. Collider
// has a pure virtual Create and cannot be instantiated, hence ProduceAbstractObject. The last
// column holds a cleanup function, used by PhysicsManager alone.
const NativeClassRow kDynamicsClasses[] = {
    { 54, "Rigidbody", 2, false, true, sizeof(Rigidbody), ProduceObjectHelper<Rigidbody>, Rigidbody::InitializeClass, nullptr, nullptr },
    { 55, "PhysicsManager", 6, false, true, sizeof(PhysicsManager), ProduceObjectHelper<PhysicsManager>, PhysicsManager::InitializeClass, nullptr, PhysicsManager::CleanupClass },
    { 56, "Collider", 2, true, true, sizeof(Collider), ProduceAbstractObject, Collider::InitializeClass, nullptr, nullptr },
    { 65, "BoxCollider", 56, false, true, sizeof(BoxCollider), ProduceObjectHelper<BoxCollider>, nullptr, nullptr, nullptr },
};
}

// Wraps the static table, so a new row needs no change here.
NativeClassRows DynamicsNativeClasses() { return MakeNativeClassRows(kDynamicsClasses); }
