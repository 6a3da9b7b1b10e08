/*
 * Turns Bullet's state after each library step into touch and trigger events and delivers them
 * through the scene's callbacks. CollectStep compares the contact manifolds and broadphase pairs
 * with what m_Contacts and m_Triggers kept from the step before. The two maps live on between
 * simulates, while event bits and m_TriggerEvents gather until Report clears them. The maps hold
 * plain pointers, so ForgetActor or ForgetShape has to run before an actor or shape is destroyed.
 */
#include "Runtime/Dynamics/Kit/NxSceneEvents.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "Runtime/Dynamics/Kit/KitConversions.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"

namespace
{
NxActor* ActorOf(const btCollisionObject* object) { return static_cast<NxActor*>(object->getUserPointer()); }

// A pair reports only when the solver moves one of its actors.
bool IsSimulated(const NxActor& actor) { return actor.isDynamic() && !actor.readBodyFlag(NX_BF_KINEMATIC); }

// The index from a manifold point picks a shape only when the actor has several. With one shape it
// is ignored, since Bullet may store a triangle index or -1 there. An index out of range gives
// null, so a contact point can carry a null shape.
NxShape* ShapeAt(const NxActor& actor, int index)
{
    const uint32_t count = actor.getNbShapes();
    if (count == 1)
        return actor.getShapes()[0];
    return index >= 0 && static_cast<uint32_t>(index) < count ? actor.getShapes()[index] : nullptr;
}

// The trigger's volume as an oriented box: exact for a box, its world bounds otherwise.
NxBox TriggerBox(const NxShape& trigger)
{
    NxBox box;
    if (trigger.getType() == NX_SHAPE_BOX)
    {
        const NxMat34 pose = trigger.getGlobalPose();
        box.center = pose.t;
        box.extents = trigger.getDimensions();
        box.rot = pose.M;
        return box;
    }
    NxBounds3 bounds;
    trigger.getWorldBounds(bounds);
    box.center = (bounds.min + bounds.max) * 0.5f;
    box.extents = (bounds.max - bounds.min) * 0.5f;
    return box;
}
}

// Contacts are read first: they belong to the step just taken, and refreshing the pairs can make
// Bullet drop the manifolds of bodies that have parted. With dt 0 the existing pairs are used as
// they are.
void NxSceneEvents::CollectStep(btDiscreteDynamicsWorld& world, float dt)
{
    CollectContacts(world, dt);
    // The step moved the bodies after finding its pairs: triggers are judged at the new poses.
    if (dt > 0.0f)
    {
        world.updateAabbs();
        world.computeOverlappingPairs();
    }
    CollectTriggers(*world.getBroadphase());
}

void NxSceneEvents::CollectContacts(btDiscreteDynamicsWorld& world, float dt)
{
    for (auto& entry : m_Contacts)
        entry.second.seen = false;
    // Points closer than the skin width touch; the library keeps points a little apart as well.
    const float touchDistance = m_Scene.getPhysicsSDK().getParameter(NX_SKIN_WIDTH);
    // Bullet stores impulses; dividing by the step gives forces, so an impulse of 0.5 over 0.02 s
    // becomes 25. With dt 0 the forces come out as zero.
    const float toForce = dt > 0.0f ? 1.0f / dt : 0.0f;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        NxActor* first = ActorOf(manifold.getBody0());
        NxActor* second = ActorOf(manifold.getBody1());
        if (manifold.getNumContacts() == 0 || first == second || (!IsSimulated(*first) && !IsSimulated(*second)))
            continue;
        // Ordering the key by address makes a pair find the same entry whichever body Bullet lists
        // first. The order the callback sees is kept apart, in state.actors, and is fixed when the
        // entry is made.
        const ActorKey key = first < second ? ActorKey(first, second) : ActorKey(second, first);
        auto inserted = m_Contacts.try_emplace(key);
        ContactState& state = inserted.first->second;
        if (inserted.second)
        {
            // A static actor is always the second of its pair.
            const bool staticFirst = !first->isDynamic() && second->isDynamic();
            state.actors[0] = staticFirst ? second : first;
            state.actors[1] = staticFirst ? first : second;
        }
        // An actor pair can have several manifolds. The first one met in a step clears the
        // previous step's points and forces and the others add to them, so the forces are those of
        // one library step, not a sum over the simulate.
        if (!state.seen)
        {
            state.seen = true;
            state.points.clear();
            state.normalForce = state.frictionForce = Vector3f::zero;
        }
        // True when this manifold lists the bodies in the opposite order to state.actors. Shapes,
        // normal and friction are then flipped, so the normal points from actors[1] towards
        // actors[0] either way.
        const bool swapped = state.actors[0] != first;
        for (int p = 0; p < manifold.getNumContacts(); ++p)
        {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > touchDistance)
                continue;
            NxContactPoint contact;
            contact.shapes[swapped ? 1 : 0] = ShapeAt(*first, point.m_index0);
            contact.shapes[swapped ? 0 : 1] = ShapeAt(*second, point.m_index1);
            // The library's normal points from body 1 towards body 0.
            const Vector3f normal = ToNx(point.m_normalWorldOnB);
            contact.normal = swapped ? -normal : normal;
            contact.point = ToNx(point.getPositionWorldOnB());
            contact.separation = point.getDistance();
            state.points.push_back(contact);
            state.normalForce += contact.normal * (point.getAppliedImpulse() * toForce);
            const Vector3f friction = ToNx(point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 + point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
            state.frictionForce += (swapped ? -friction : friction) * toForce;
        }
    }
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();)
    {
        ContactState& state = it->second;
        const bool touching = state.seen && !state.points.empty();
        // Bits are added because a simulate may take several steps: a pair that meets in the first
        // and still touches in the second holds both the start and the touch bit.
        if (touching)
            state.events |= state.touching ? NX_NOTIFY_ON_TOUCH : NX_NOTIFY_ON_START_TOUCH;
        else if (state.touching)
            state.events |= NX_NOTIFY_ON_END_TOUCH;
        state.touching = touching;
        if (!touching)
            state.points.clear();
        // An entry without touch or pending events goes at once. One that has just parted stays,
        // its points cleared, until Report has handled its end event.
        it = !touching && state.events == 0 ? m_Contacts.erase(it) : std::next(it);
    }
}

// A broadphase pair says only that the bounds of two bodies meet, so each shape of one actor is
// tested against each shape of the other. The overlaps found form a fresh map that is compared
// with m_Triggers and then replaces it.
void NxSceneEvents::CollectTriggers(btBroadphaseInterface& broadphase)
{
    for (auto& entry : m_Triggers)
        entry.second = false;
    decltype(m_Triggers) current;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
    {
        NxActor* a = ActorOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        NxActor* b = ActorOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
        if (a == b || (!a->isDynamic() && !b->isDynamic()))
            continue;
        for (uint32_t s = 0; s < a->getNbShapes(); ++s)
        {
            for (uint32_t t = 0; t < b->getNbShapes(); ++t)
            {
                NxShape* first = a->getShapes()[s];
                NxShape* second = b->getShapes()[t];
                if (first->IsTrigger() == second->IsTrigger())
                    continue;
                NxShape* trigger = first->IsTrigger() ? first : second;
                NxShape* other = first->IsTrigger() ? second : first;
                if (other->getFlag(NX_SF_DISABLE_COLLISION) || !m_Scene.getGroupCollisionFlag(trigger->getGroup(), other->getGroup()))
                    continue;
                if (other->overlapsBox(TriggerBox(*trigger)))
                    current.emplace(TriggerKey(trigger, other), false);
            }
        }
    }
    for (auto& entry : current)
    {
        auto previous = m_Triggers.find(entry.first);
        if (previous == m_Triggers.end())
        {
            entry.second = true;
            m_TriggerEvents.push_back(TriggerEvent{ entry.first, NX_TRIGGER_ON_ENTER });
        }
        else
            entry.second = previous->second;
    }
    // m_Triggers still holds the previous step here, so a pair missing from current has ended. The
    // swap must stay after this loop.
    for (const auto& entry : m_Triggers)
    {
        if (current.find(entry.first) == current.end())
            m_TriggerEvents.push_back(TriggerEvent{ entry.first, NX_TRIGGER_ON_LEAVE });
    }
    m_Triggers.swap(current);
}

void NxSceneEvents::Report()
{
    if (NxUserTriggerReport* report = m_Scene.getUserTriggerReport())
    {
        for (const TriggerEvent& event : m_TriggerEvents)
        {
            // The trigger shape's own flags choose the events it reports; the status value doubles
            // as the flag to test.
            if (event.shapes.first->getFlag(event.status))
                report->onTrigger(*event.shapes.first, *event.shapes.second, event.status);
        }
        for (const auto& entry : m_Triggers)
        {
            if (!entry.second && entry.first.first->getFlag(NX_TRIGGER_ON_STAY))
                report->onTrigger(*entry.first.first, *entry.first.second, NX_TRIGGER_ON_STAY);
        }
    }
    // Cleared even without a callback, so one installed later does not receive old events.
    m_TriggerEvents.clear();
    for (auto& entry : m_Triggers)
        entry.second = false;

    NxUserContactReport* report = m_Scene.getUserContactReport();
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();)
    {
        ContactState& state = it->second;
        uint32_t events = state.events;
        // A pair that started touching in this simulate is not also reported as touching.
        if (events & NX_NOTIFY_ON_START_TOUCH)
            events &= ~NX_NOTIFY_ON_TOUCH;
        // The flags of the two actor groups mask the gathered bits. If they hold only the start
        // and end flags, a pair that goes on touching is left with 0 and makes no call.
        events &= m_Scene.getActorGroupPairFlags(state.actors[0]->getGroup(), state.actors[1]->getGroup());
        if (events != 0 && report != nullptr)
        {
            NxContactPair pair;
            pair.actors[0] = state.actors[0];
            pair.actors[1] = state.actors[1];
            pair.sumNormalForce = state.normalForce;
            pair.sumFrictionForce = state.frictionForce;
            // The points are lent from the map entry, not copied, and a later step or the erase
            // below invalidates them. A pair that has parted arrives with pointCount 0.
            pair.points = state.points.data();
            pair.pointCount = static_cast<uint32_t>(state.points.size());
            report->onContactNotify(pair, events);
        }
        state.events = 0;
        it = state.touching ? std::next(it) : m_Contacts.erase(it);
    }
}

// Must run while the actor still lists its shapes, because trigger pairs are keyed by shape and
// are found through that list.
void NxSceneEvents::ForgetActor(const NxActor& actor)
{
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();)
        it = it->first.first == &actor || it->first.second == &actor ? m_Contacts.erase(it) : std::next(it);
    for (uint32_t i = 0; i < actor.getNbShapes(); ++i)
        ForgetShape(*actor.getShapes()[i]);
}

void NxSceneEvents::ForgetShape(const NxShape& shape)
{
    // Queued events naming the shape are dropped along with its pairs, since Report would
    // dereference the pointer.
    for (auto it = m_Triggers.begin(); it != m_Triggers.end();)
        it = it->first.first == &shape || it->first.second == &shape ? m_Triggers.erase(it) : std::next(it);
    for (auto it = m_TriggerEvents.begin(); it != m_TriggerEvents.end();)
        it = it->shapes.first == &shape || it->shapes.second == &shape ? m_TriggerEvents.erase(it) : std::next(it);
    // The actors may still touch through other shapes, so the entry and its points stay and just
    // the shape pointer is cleared.
    for (auto& entry : m_Contacts)
    {
        for (NxContactPoint& point : entry.second.points)
        {
            for (NxShape*& pointShape : point.shapes)
            {
                if (pointShape == &shape)
                    pointShape = nullptr;
            }
        }
    }
}
