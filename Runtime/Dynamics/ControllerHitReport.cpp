/*
 * Queues the shapes that character controllers touch and manages the lifetime of the controller
 * manager. onShapeHit only appends to m_Hits and sends no message itself; nothing in the class
 * empties the list, so that is up to users of GetHits. Creating twice or releasing twice is
 * harmless, because gHolder tells whether a manager exists.
 */
#include "Runtime/Dynamics/ControllerHitReport.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsKitAllocator.h"

namespace
{
ControllerHitReport gHitReport;
ControllerManagerHolder* gHolder = nullptr;
}

NxControllerAction ControllerHitReport::onShapeHit(const NxControllerShapeHit& hit)
{
    // The controller's user data must be a Component pointer. Any missing link up to the game
    // object drops the hit.
    Tarnu::Component* owner = hit.controller != nullptr ? static_cast<Tarnu::Component*>(hit.controller->userData) : nullptr;
    Tarnu::GameObject* gameObject = owner != nullptr ? owner->GetGameObject() : nullptr;
    if (gameObject != nullptr && gameObject->HasMessageReceiver(kOnControllerColliderHit))
    {
        const Vector3f point(static_cast<float>(hit.worldPos.x), static_cast<float>(hit.worldPos.y), static_cast<float>(hit.worldPos.z));
        m_Hits.push_back(ControllerHitRecord{ hit.shape != nullptr ? static_cast<Collider*>(hit.shape->userData) : nullptr, point, hit.worldNormal,
                                              hit.dir, hit.length });
    }
    return NX_ACTION_NONE;
}

NxControllerAction ControllerHitReport::onControllerHit(const NxControllersHit&) { return NX_ACTION_NONE; }

ControllerHitReport& GetControllerHitReport() { return gHitReport; }

void CreateControllerManager()
{
    if (gHolder != nullptr)
        return;
    gHolder = new ControllerManagerHolder();
    // The allocator must exist before the manager, which receives it on creation.
    gHolder->allocator = new ControllerManagerAllocator();
    gHolder->manager = NxCreateControllerManager(gHolder->allocator);
}

void ReleaseControllerManager()
{
    if (gHolder == nullptr)
        return;
    gHolder->controllers.clear();
    // The manager goes before the allocator it was given. The later swap with an empty vector
    // gives up the list's storage, which clear alone may keep.
    NxReleaseControllerManager(gHolder->manager);
    delete gHolder->allocator;
    KitVector<NxController*>().swap(gHolder->controllers);
    gHolder->manager = nullptr;
    gHolder->allocator = nullptr;
    delete gHolder;
    gHolder = nullptr;
}

ControllerManagerHolder* GetControllerManagerHolder() { return gHolder; }
