#pragma once
// The collision, trigger and joint-break messages. During a step the scene's callbacks only queue
// records; after the step has written the poses back, Deliver sends them as "OnTriggerEnter",
// "OnTriggerExit", "OnTriggerStay", "OnCollisionEnter", "OnCollisionExit", "OnCollisionStay" and
// "OnJointBreak" to the game objects involved, so scripts never run inside the kit. Records hold
// instance ids: an object destroyed between the step and the delivery is skipped. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Math/Vector3.h"

struct TriggerRecord
{
    int status;          // 1 enter, 2 leave, 4 stay
    int triggerCollider; // instance ids
    int otherCollider;
};

struct ContactPointRecord
{
    int thisCollider;   // 0 when the kit had released the shape
    int otherCollider;
    Vector3f point;
    Vector3f normal;
};

struct CollisionRecord
{
    uint32_t events;     // 2 start, 4 end, 8 ongoing touch
    uint8_t swap;        // the side receiving during delivery: 0 A, 1 B
    int bodies[2];       // the pair's rigid bodies, 0 for a static actor
    int colliders[2];    // the collider of each actor's first shape, 0 without shapes
    Vector3f impulse;    // summed normal force
    Vector3f friction;   // summed friction force
    Vector3f relativeVelocity;
    std::vector<ContactPointRecord> contacts;
};

struct JointBreakRecord
{
    float breakImpulse;
    int joint;  // the joint component, 0 when the joint carries none
};

class PhysicsMessages;

class TriggerMessage : public NxUserTriggerReport
{
public:
    explicit TriggerMessage(PhysicsMessages& queues) : m_Queues(queues) {}
    void onTrigger(NxShape& triggerShape, NxShape& otherShape, int status) override;

private:
    PhysicsMessages& m_Queues;
};

class ContactMessage : public NxUserContactReport
{
public:
    explicit ContactMessage(PhysicsMessages& queues) : m_Queues(queues) {}
    void onContactNotify(NxContactPair& pair, uint32_t events) override;

private:
    PhysicsMessages& m_Queues;
};

class BrokenJointMessage : public NxUserNotify
{
public:
    explicit BrokenJointMessage(PhysicsMessages& queues) : m_Queues(queues) {}
    // Always true: the kit releases the joint.
    bool onJointBreak(float breakingImpulse, NxJoint& brokenJoint) override;

private:
    PhysicsMessages& m_Queues;
};

class PhysicsMessages
{
public:
    PhysicsMessages();
    ~PhysicsMessages();

    // The scene's callbacks become this queue's; Uninstall takes them off again.
    void Install(NxScene& scene);
    void Uninstall(NxScene& scene);

    void AddTrigger(const TriggerRecord& record) { m_Triggers.push_back(record); }
    void AddCollision(CollisionRecord&& record) { m_Collisions.push_back(std::move(record)); }
    void AddJointBreak(const JointBreakRecord& record) { m_JointBreaks.push_back(record); }
    const std::vector<TriggerRecord>& GetTriggers() const { return m_Triggers; }
    const std::vector<CollisionRecord>& GetCollisions() const { return m_Collisions; }
    const std::vector<JointBreakRecord>& GetJointBreaks() const { return m_JointBreaks; }

    // Triggers, then contacts, then joint breaks; immediate destruction is refused throughout.
    void Deliver();

private:
    void DeliverTriggers();
    void DeliverCollisions();
    void DeliverJointBreaks();

    std::unique_ptr<TriggerMessage> m_TriggerReport;
    std::unique_ptr<ContactMessage> m_ContactReport;
    std::unique_ptr<BrokenJointMessage> m_JointReport;
    std::vector<TriggerRecord> m_Triggers;
    std::vector<CollisionRecord> m_Collisions;
    std::vector<JointBreakRecord> m_JointBreaks;
};
