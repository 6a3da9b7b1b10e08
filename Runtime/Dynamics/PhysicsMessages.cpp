/*
 * Turns what the kit reports during a step into messages for game objects once the step is over.
 * The three report objects reduce each callback to instance ids and plain values and append a
 * record to the queues they share; Deliver then empties the queues, looks the ids up again and
 * sends. Because a record can outlive the objects it names, a lookup may give null, and SendTo
 * quietly drops a message without a receiver. A scene's events arrive here only between Install
 * and Uninstall.
 */
#include "Runtime/Dynamics/PhysicsMessages.h"

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/Collision.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
// Null user data becomes id 0, which Resolve answers with null without a lookup.
int InstanceIDOf(void* object) { return object != nullptr ? static_cast<Object*>(object)->GetInstanceID() : 0; }

int ColliderIDOf(const NxShape* shape) { return shape != nullptr ? InstanceIDOf(shape->userData) : 0; }

// The object of the id when it still exists and is of the class.
template<class T>
T* Resolve(int instanceID, int classID)
{
    Object* object = instanceID != 0 ? FindObjectWithInstanceID(instanceID) : nullptr;
    // The class check guards the static_cast: an id that names an object of another class gives
    // null, not a wrongly typed pointer.
    return object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), classID) ? static_cast<T*>(object) : nullptr;
}

Collider* ResolveCollider(int instanceID) { return Resolve<Collider>(instanceID, ClassID_Collider); }

void SendTo(Component* component, const MessageDescriptor& message, MessageData& data)
{
    if (GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr)
        gameObject->SendMessageToComponents(message, data);
}

const MessageDescriptor& TriggerMessageFor(int status)
{
    if (status == NX_TRIGGER_ON_LEAVE)
        return kOnTriggerExit;
    // Any status other than leave and enter counts as stay.
    return status == NX_TRIGGER_ON_ENTER ? kOnTriggerEnter : kOnTriggerStay;
}

// A static actor is not asked for a velocity; it counts as being at rest.
Vector3f VelocityOf(const NxActor& actor) { return actor.isDynamic() ? actor.getLinearVelocity() : Vector3f::zero; }

// Scope guard: the refusal ends however the scope is left. It does not nest, because the
// destructor sets false whatever held before.
class DestroyImmediateRefused
{
public:
    DestroyImmediateRefused() { SetDestroyImmediateDisallowed(true); }
    ~DestroyImmediateRefused() { SetDestroyImmediateDisallowed(false); }
};
}

void TriggerMessage::onTrigger(NxShape& triggerShape, NxShape& otherShape, int status)
{
    m_Queues.AddTrigger(TriggerRecord{ status, ColliderIDOf(&triggerShape), ColliderIDOf(&otherShape) });
}

void ContactMessage::onContactNotify(NxContactPair& pair, uint32_t events)
{
    CollisionRecord record;
    record.events = events;
    record.swap = 0;
    for (int i = 0; i < 2; ++i)
    {
        record.bodies[i] = InstanceIDOf(pair.actors[i]->userData);
        // The first shape stands for the whole actor, so with several colliders it need not be the
        // one touched. The contact points below name their own shapes.
        record.colliders[i] = pair.actors[i]->getNbShapes() > 0 ? ColliderIDOf(pair.actors[i]->getShapes()[0]) : 0;
    }
    record.impulse = pair.sumNormalForce;
    record.friction = pair.sumFrictionForce;
    // A minus B: A moving at (3, 0, 0) against a static wall gives (3, 0, 0). Both receivers later
    // get this same value, without a change of sign.
    record.relativeVelocity = VelocityOf(*pair.actors[0]) - VelocityOf(*pair.actors[1]);
    record.contacts.reserve(pair.pointCount);
    for (uint32_t i = 0; i < pair.pointCount; ++i)
    {
        const NxContactPoint& point = pair.points[i];
        record.contacts.push_back(ContactPointRecord{ ColliderIDOf(point.shapes[0]), ColliderIDOf(point.shapes[1]), point.point, point.normal });
    }
    m_Queues.AddCollision(std::move(record));
}

bool BrokenJointMessage::onJointBreak(float breakingImpulse, NxJoint& brokenJoint)
{
    const int joint = InstanceIDOf(brokenJoint.userData);
    // The id is read first, then the link is cut: returning true lets the kit release the joint,
    // so nothing should reach the component through it any more.
    brokenJoint.userData = nullptr;
    m_Queues.AddJointBreak(JointBreakRecord{ breakingImpulse, joint });
    return true;
}

PhysicsMessages::PhysicsMessages()
    : m_TriggerReport(new TriggerMessage(*this)), m_ContactReport(new ContactMessage(*this)), m_JointReport(new BrokenJointMessage(*this))
{
}

PhysicsMessages::~PhysicsMessages() = default;

void PhysicsMessages::Install(NxScene& scene)
{
    // The scene gets raw pointers to reports this object owns, so Uninstall has to run before this
    // object is destroyed.
    scene.setUserTriggerReport(m_TriggerReport.get());
    scene.setUserContactReport(m_ContactReport.get());
    scene.setUserNotify(m_JointReport.get());
}

void PhysicsMessages::Uninstall(NxScene& scene)
{
    // Takes off only its own reports; one that somebody else has set in the meantime stays in
    // place.
    if (scene.getUserTriggerReport() == m_TriggerReport.get())
        scene.setUserTriggerReport(nullptr);
    if (scene.getUserContactReport() == m_ContactReport.get())
        scene.setUserContactReport(nullptr);
    if (scene.getUserNotify() == m_JointReport.get())
        scene.setUserNotify(nullptr);
}

void PhysicsMessages::Deliver()
{
    DestroyImmediateRefused refused;
    DeliverTriggers();
    DeliverCollisions();
    DeliverJointBreaks();
}

void PhysicsMessages::DeliverTriggers()
{
    std::vector<TriggerRecord> records;
    // The swap leaves the member queue empty, so a record queued while handlers run waits for the
    // next Deliver and cannot disturb this loop.
    records.swap(m_Triggers);
    for (const TriggerRecord& record : records)
    {
        Collider* a = ResolveCollider(record.triggerCollider);
        Collider* b = ResolveCollider(record.otherCollider);
        if (a == nullptr || b == nullptr || a->GetGameObject() == nullptr || b->GetGameObject() == nullptr)
            continue;
        // A collider without a body stands in for it, so bodyA and bodyB are never null.
        Component* bodyA = a->GetAttachedRigidbody() != nullptr ? a->GetAttachedRigidbody() : a;
        Component* bodyB = b->GetAttachedRigidbody() != nullptr ? b->GetAttachedRigidbody() : b;
        const MessageDescriptor& message = TriggerMessageFor(record.status);
        MessageData withA = MessageData::FromPointer(ClassID_Collider, a);
        MessageData withB = MessageData::FromPointer(ClassID_Collider, b);
        SendTo(a, message, withB);
        SendTo(bodyB, message, withA);
        // The extra sends reach objects the first two missed. For a bodiless trigger a and a plain
        // collider b on a child of a car's body, a and the car get one message each; if b is a
        // trigger too, the child gets a third.
        if (bodyB->GetGameObject() != b->GetGameObject() && b->GetIsTrigger())
            SendTo(b, message, withA);
        if (bodyA->GetGameObject() != a->GetGameObject())
            SendTo(bodyA, message, withB);
    }
}

void PhysicsMessages::DeliverCollisions()
{
    std::vector<CollisionRecord> records;
    records.swap(m_Collisions);
    // The two arrays run in parallel. Events 10 (2 + 8) sends enter to both sides, then stay to
    // both; exit is left out as bit 4 is clear.
    static const MessageDescriptor* const kMessages[3] = { &kOnCollisionEnter, &kOnCollisionExit, &kOnCollisionStay };
    static const uint32_t kEvents[3] = { NX_NOTIFY_ON_START_TOUCH, NX_NOTIFY_ON_END_TOUCH, NX_NOTIFY_ON_TOUCH };
    for (CollisionRecord& record : records)
    {
        // A side's receiver is its body, or its collider on a static actor; with either gone the
        // record is skipped.
        const int receivers[2] = { record.bodies[0] != 0 ? record.bodies[0] : record.colliders[0],
                                   record.bodies[1] != 0 ? record.bodies[1] : record.colliders[1] };
        if (Resolve<Component>(receivers[0], ClassID_Component) == nullptr || Resolve<Component>(receivers[1], ClassID_Component) == nullptr)
            continue;
        Collision collision;
        for (int i = 0; i < 2; ++i)
        {
            // Null for a static actor, so a handler can't count on a rigidbody here.
            collision.rigidbodies[i] = Resolve<Component>(record.bodies[i], ClassID_Rigidbody);
            collision.colliders[i] = ResolveCollider(record.colliders[i]);
        }
        collision.relativeVelocity = record.relativeVelocity;
        collision.contacts.reserve(record.contacts.size());
        for (const ContactPointRecord& point : record.contacts)
            collision.contacts.push_back(CollisionContact{ point.point, point.normal, { ResolveCollider(point.thisCollider), ResolveCollider(point.otherCollider) } });
        for (int m = 0; m < 3; ++m)
        {
            if ((record.events & kEvents[m]) == 0)
                continue;
            for (uint8_t side = 0; side < 2; ++side)
            {
                record.swap = side;
                collision.flags = side;
                // Both sides share one Collision on the stack and differ only in flags, so the
                // pointer is good just for the duration of the send.
                MessageData data = MessageData::FromPointer(kCollisionMessageParameter, &collision);
                SendTo(Resolve<Component>(receivers[side], ClassID_Component), *kMessages[m], data);
            }
        }
    }
}

void PhysicsMessages::DeliverJointBreaks()
{
    std::vector<JointBreakRecord> records;
    records.swap(m_JointBreaks);
    for (const JointBreakRecord& record : records)
    {
        Component* joint = Resolve<Component>(record.joint, ClassID_Component);
        GameObject* gameObject = joint != nullptr ? joint->GetGameObject() : nullptr;
        // A joint on an inactive object gets no message but is still destroyed below.
        if (gameObject != nullptr && gameObject->IsActiveInHierarchy())
        {
            MessageData impulse = MessageData::FromFloat(record.breakImpulse);
            gameObject->SendMessageToComponents(kOnJointBreak, impulse);
        }
        // Looked up again because handlers ran in between and may have changed what the id leads
        // to.
        joint = Resolve<Component>(record.joint, ClassID_Component);
        if (joint != nullptr && joint->GetGameObject() != nullptr)
        {
            // The refusal set by Deliver is lifted for this one call and restored before the next
            // record's handlers run.
            SetDestroyImmediateDisallowed(false);
            DestroyObjectWithChecks(joint, false);
            SetDestroyImmediateDisallowed(true);
        }
    }
}
