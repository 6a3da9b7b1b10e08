/*
 * Runs one scene on a Bullet dynamics world: it owns the library's objects, the actors, materials
 * and cloths, and answers ray and box queries from the broadphase trees. simulate splits time into
 * library steps; after each one AfterTick leads to AfterLibraryStep, which collects events and
 * clamps angular velocities, and the events are reported once at the end. Bodies carry their
 * NxActor and child shapes their NxShape as user pointers, which is how library callbacks find
 * their way back. Adding, releasing or moving actors raises m_TreeChanges, which tells
 * PrepareQueries when to rebuild the trees, and must not happen during concurrent reads.
 */
#include "Runtime/Dynamics/Kit/NxScene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cassert>
#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/KitConversions.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxCloth.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxSceneEvents.h"
#include "Runtime/Dynamics/Kit/NxShape.h"

namespace
{
const NxShape* KitShape(const btCollisionShape* shape) { return static_cast<const NxShape*>(shape->getUserPointer()); }

// Layers and the trigger flag belong to shapes: child pairs of two actors are filtered here.
// Triggers take part in no contact; disabled shapes and pairs of groups switched off neither.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b)
{
    const NxShape* first = KitShape(a);
    const NxShape* second = KitShape(b);
    if (first == nullptr || second == nullptr)
        return true;
    constexpr uint32_t kNoContact = NX_TRIGGER_ENABLE | NX_SF_DISABLE_COLLISION;
    if ((first->getFlags() & kNoContact) != 0 || (second->getFlags() & kNoContact) != 0)
        return false;
    return first->getActor().getScene().getGroupCollisionFlag(first->getGroup(), second->getGroup());
}

// The two hooks are globals of the library, shared by the worlds of the whole process. The static
// instance in the NxScene constructor therefore sets them once, with the first scene.
struct ChildFilterInstaller
{
    ChildFilterInstaller()
    {
        gCompoundChildShapePairCallback = ChildShapesCollide;
        gCompoundCompoundChildShapePairCallback = ChildShapesCollide;
    }
};

// Group n is seen when bit n of the mask is set: group 5 needs the mask to contain 32. The & 31
// keeps the shift defined for group numbers of 32 and up.
bool SeesShape(const NxShape& shape, NxShapesType type, uint32_t groups)
{
    const int kind = shape.getActor().isDynamic() ? NX_DYNAMIC_SHAPES : NX_STATIC_SHAPES;
    return (type & kind) != 0 && (groups & (1u << (shape.getGroup() & 31))) != 0
        && (shape.getFlags() & (NX_SF_DISABLE_RAYCASTING | NX_SF_DISABLE_SCENE_QUERIES)) == 0;
}

const int kManifoldPoolSize = 128;
const int kAlgorithmPoolSize = 256;

NxActor* KitActor(const btBroadphaseProxy* proxy)
{
    return static_cast<NxActor*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// Entry distance of the ray into a box of the broadphase, or +infinity when it misses within
// maxDistance. The direction's signs pick each axis's near and far planes; a zero component has a
// huge inverse, never a division.
struct RaySlabs
{
    RaySlabs(const NxRay& ray) : origin(ToBt(ray.orig))
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            const float d = (&ray.dir.x)[axis];
            // With the huge inverse, an origin between the two planes gives huge values of
            // opposite sign, which limit nothing. An origin outside them gives two of the same
            // sign, behind the ray or far beyond where another axis leaves the box: a miss.
            inverse[axis] = d == 0.0f ? BT_LARGE_FLOAT : 1.0f / d;
            negative[axis] = inverse[axis] < 0.0f ? 1 : 0;
        }
    }

    // Each axis bounds the stretch in which the ray is between its two planes; the box is hit when
    // these stretches share a point. Starting at 0 makes an origin inside the box enter at 0. For
    // a box from 2 to 4, direction 1 from origin 0 gives 2 and 4; direction -1 from origin 6 swaps
    // the planes and gives 2 and 4 again. Distances count in lengths of the direction vector.
    float Enter(const btDbvtVolume& volume, float maxDistance) const
    {
        const btVector3* corners[2] = { &volume.Mins(), &volume.Maxs() };
        float enter = 0.0f, leave = maxDistance;
        for (int axis = 0; axis < 3; ++axis)
        {
            const float near = ((*corners[negative[axis]])[axis] - origin[axis]) * inverse[axis];
            const float far = ((*corners[1 - negative[axis]])[axis] - origin[axis]) * inverse[axis];
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        return enter <= leave ? enter : std::numeric_limits<float>::infinity();
    }

    btVector3 origin;
    btVector3 inverse;
    int negative[3];
};

typedef NxRayStackEntry StackEntry;

// Walks the broadphase trees front to back, testing the visible shapes of each actor met and
// pruning by the closest hit so far; any-hit stops at the first.
struct RayWalk
{
    RayWalk(const NxRay& r, NxShapesType t, uint32_t g, float distance, bool anyHit, KitVector<NxRayStackEntry>& s)
        : ray(r), type(t), groups(g), maxDistance(distance), stopAtFirst(anyHit), stack(s), slabs(r)
    {
    }

    // Runs once for each tree with closest kept in between, so a hit in the first tree already
    // prunes the second.
    void Walk(const btDbvt& tree)
    {
        if (tree.m_root == nullptr || Done())
            return;
        stack.clear();
        Push(tree.m_root);
        while (!stack.empty() && !Done())
        {
            // The reach may have shrunk since this entry was pushed; the loop condition then drops
            // it without another box test.
            StackEntry entry = stack.back();
            stack.pop_back();
            // Down the nearer child at once; the farther one waits on the stack.
            while (entry.enter <= Reach())
            {
                if (entry.node->isleaf())
                {
                    TestActor(*KitActor(static_cast<const btBroadphaseProxy*>(entry.node->data)));
                    break;
                }
                const StackEntry first = { entry.node->childs[0], slabs.Enter(entry.node->childs[0]->volume, Reach()) };
                const StackEntry second = { entry.node->childs[1], slabs.Enter(entry.node->childs[1]->volume, Reach()) };
                const bool firstNearer = first.enter <= second.enter;
                // A missed child enters at infinity: PushEntered does not store it, and if even
                // the nearer child missed, the loop condition ends this descent, since the reach
                // is finite.
                PushEntered((firstNearer ? second : first).node, (firstNearer ? second : first).enter);
                entry = firstNearer ? first : second;
            }
        }
    }

    void Push(const btDbvtNode* node) { PushEntered(node, slabs.Enter(node->volume, Reach())); }
    void PushEntered(const btDbvtNode* node, float enter)
    {
        if (enter != std::numeric_limits<float>::infinity())
            stack.push_back(StackEntry{ node, enter });
    }

    // Passing Reach() on shortens the search with each closer hit, and of equal distances the
    // first one found stays. In any-hit mode the remaining shapes of this actor are still tested;
    // the walk stops between actors.
    void TestActor(const NxActor& actor)
    {
        for (uint32_t i = 0; i < actor.getNbShapes(); ++i)
        {
            const NxShape& shape = *actor.getShapes()[i];
            NxRaycastHit hit;
            if (SeesShape(shape, type, groups) && shape.raycast(ray, Reach(), hit) && (closest.shape == nullptr || hit.distance < closest.distance))
                closest = hit;
        }
    }

    float Reach() const { return closest.shape != nullptr ? closest.distance : maxDistance; }
    bool Done() const { return stopAtFirst && closest.shape != nullptr; }

    NxRay ray;
    NxShapesType type;
    uint32_t groups;
    float maxDistance;
    bool stopAtFirst;
    // Lent by the caller and cleared at the start of each walk, so its memory serves ray after
    // ray.
    KitVector<NxRayStackEntry>& stack;
    RaySlabs slabs;
    NxRaycastHit closest;
};

struct BoxVisitor : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* proxy) override
    {
        NxActor* actor = KitActor(proxy);
        // The capacity is tested for each shape, not just in the returned value, since one actor
        // may hold more shapes than there are places left.
        for (uint32_t i = 0; i < actor->getNbShapes() && count < capacity; ++i)
        {
            NxShape* shape = actor->getShapes()[i];
            const int kind = actor->isDynamic() ? NX_DYNAMIC_SHAPES : NX_STATIC_SHAPES;
            if ((type & kind) != 0 && (groups & (1u << (shape->getGroup() & 31))) != 0 && shape->overlapsBox(*box))
                shapes[count++] = shape;
        }
        return count < capacity;
    }

    const NxBox* box = nullptr;
    NxShapesType type = NX_ALL_SHAPES;
    uint32_t groups = 0;
    uint32_t capacity = 0;
    NxShape** shapes = nullptr;
    uint32_t count = 0;
};

void AfterTick(btDynamicsWorld* world, btScalar dt)
{
    static_cast<NxScene*>(world->getWorldUserInfo())->AfterLibraryStep(dt);
}

// A ray whose distance is checked: +infinity stands for the largest finite distance.
bool CheckRayDistance(float& maxDistance)
{
    // A finite reach is what lets infinity mark a missed box: with an infinite one, the comparison
    // in Walk would accept misses.
    if (std::isinf(maxDistance) && maxDistance > 0.0f)
        maxDistance = std::numeric_limits<float>::max();
    // Written as a negation so that NaN fails too.
    if (!(maxDistance > 0.0f))
    {
        NxReportError(NXE_INVALID_PARAMETER, "raycast: the maximum distance must be positive", __FILE__, __LINE__);
        return false;
    }
    return true;
}
}

bool NxShapeDesc::isValid() const
{
    // A mass of 0 needs a positive density, while a mass above or below 0 stands by itself: mass 0
    // with density 0 fails, mass -1 with density 0 passes. The group must be a bit position in a
    // 32-bit row of the collision table.
    return group < 32 && (mass < 0.0f || mass > 0.0f || density > 0.0f);
}

bool NxBoxShapeDesc::isValid() const
{
    return NxShapeDesc::isValid() && std::isfinite(dimensions.x) && std::isfinite(dimensions.y) && std::isfinite(dimensions.z)
        && dimensions.x >= 0.0f && dimensions.y >= 0.0f && dimensions.z >= 0.0f;
}

bool NxSphereShapeDesc::isValid() const { return NxShapeDesc::isValid() && std::isfinite(radius) && radius >= 0.0f; }

bool NxCapsuleShapeDesc::isValid() const
{
    return NxShapeDesc::isValid() && std::isfinite(radius) && radius >= 0.0f && std::isfinite(height) && height >= 0.0f;
}

bool NxTriangleMeshShapeDesc::isValid() const { return NxShapeDesc::isValid() && meshData != nullptr && meshData->getNbTriangles() > 0; }
bool NxConvexShapeDesc::isValid() const { return NxShapeDesc::isValid() && meshData != nullptr && meshData->getNbPoints() > 0; }

// A mass of 0 passes here; NxActorDesc::isValid then asks for at least one shape.
bool NxBodyDesc::isValid() const { return mass >= 0.0f && std::isfinite(mass) && linearDamping >= 0.0f && angularDamping >= 0.0f; }

// A body may start without shapes when it is given its mass; a static actor needs a shape.
bool NxActorDesc::isValid() const
{
    if (body != nullptr && !body->isValid())
        return false;
    if (shapes.empty() && (body == nullptr || !(body->mass > 0.0f)))
        return false;
    for (const NxShapeDesc* shape : shapes)
    {
        if (shape == nullptr || !shape->isValid())
            return false;
    }
    return true;
}

bool NxMaterialDesc::isValid() const
{
    return dynamicFriction >= 0.0f && staticFriction >= 0.0f && restitution >= 0.0f && restitution <= 1.0f;
}

NxScene::NxScene(NxPhysicsSDK& sdk, const NxSceneDesc& desc)
    : m_SDK(sdk), m_MaxTimestep(desc.maxTimestep), m_MaxIter(desc.maxIter), m_TimeStepMethod(desc.timeStepMethod)
{
    static ChildFilterInstaller installer;
    // Small pools: the library's default ones (4096 manifolds and algorithms, several megabytes
    // written through at creation) dominate a scene's set-up; a scene that outgrows them takes
    // the rest from the heap.
    btDefaultCollisionConstructionInfo construction;
    construction.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
    construction.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPoolSize;
    // The dispatcher takes the configuration and the world takes all four parts, so the destructor
    // deletes them in the reverse order.
    m_Configuration = KitNew<btDefaultCollisionConfiguration>(construction);
    m_Dispatcher = KitNew<btCollisionDispatcher>(m_Configuration);
    m_Broadphase = KitNew<btDbvtBroadphase>();
    m_Solver = KitNew<btSequentialImpulseConstraintSolver>();
    m_World = KitNew<btDiscreteDynamicsWorld>(m_Dispatcher, m_Broadphase, m_Solver, m_Configuration);
    m_World->setInternalTickCallback(AfterTick, this, false);
    // Bodies at rest keep their bounds; whatever moves them updates them (UpdateBounds).
    m_World->setForceUpdateAllAabbs(false);
    m_Events = KitNew<NxSceneEvents>(*this);
    // All bits set: at the start each group collides with the others and with itself.
    for (uint32_t& row : m_GroupCollision)
        row = 0xFFFFFFFFu;
    setGravity(desc.gravity);
    NxMaterialDesc defaults;
    defaults.dynamicFriction = defaults.staticFriction = 0.5f;
    // Takes index 0, which createMaterial never gives out and releaseMaterial refuses.
    m_Materials.push_back(KitNew<NxMaterial>(0));
    m_Materials[0]->loadFromDesc(defaults);
}

NxScene::~NxScene()
{
    btCollisionObjectArray& objects = m_World->getCollisionObjectArray();
    // releaseActor shrinks this very array, hence the loop on its size rather than over an index.
    // The actors go while the events and the world still exist, as releaseActor uses both.
    while (objects.size() > 0)
        releaseActor(*static_cast<NxActor*>(objects[objects.size() - 1]->getUserPointer()));
    for (NxCloth* cloth : m_Cloths)
        KitDelete(cloth);
    KitDelete(m_Events);
    KitDelete(m_World);
    KitDelete(m_Solver);
    KitDelete(m_Broadphase);
    KitDelete(m_Dispatcher);
    KitDelete(m_Configuration);
    for (NxMaterial* material : m_Materials)
        KitDelete(material);
}

void NxScene::setGravity(const Vector3f& gravity)
{
    m_Gravity = gravity;
    m_World->setGravity(ToBt(gravity));
}

void NxScene::setTiming(float maxTimestep, uint32_t maxIter, int method)
{
    m_MaxTimestep = maxTimestep;
    m_MaxIter = maxIter;
    m_TimeStepMethod = method;
}

NxActor* NxScene::createActor(const NxActorDesc& desc)
{
    if (!desc.isValid())
    {
        NxReportError(NXE_INVALID_PARAMETER, "createActor: invalid actor description", __FILE__, __LINE__);
        return nullptr;
    }
    if (m_ActorCount >= m_SDK.GetMaxActorsPerScene())
    {
        NxReportError(NXE_OUT_OF_MEMORY, "createActor: the scene holds as many actors as it can", __FILE__, __LINE__);
        return nullptr;
    }
    // A constructed actor can still be unusable, which IsValid tells. It has not been added to the
    // world or counted yet, so deleting it is enough.
    NxActor* actor = KitNew<NxActor>(*this, desc);
    if (actor == nullptr || !actor->IsValid())
    {
        KitDelete(actor);
        return nullptr;
    }
    AddBody(*actor);
    ++m_ActorCount;
    ++m_TreeChanges;
    return actor;
}

void NxScene::releaseActor(NxActor& actor)
{
    AssertUnchangedByReaders();
    m_Events->ForgetActor(actor);
    m_World->removeRigidBody(actor.GetLibraryBody());
    KitDelete(&actor);
    --m_ActorCount;
    ++m_TreeChanges;
}

// Queries walk the broadphase trees, which grow unbalanced when many actors come, go or move
// between two queries: after changes to an eighth of the actors or more, the trees are rebuilt
// once before the next query. Fewer changes keep the trees as the library updates them.
void NxScene::PrepareQueries() const
{
    // With 80 actors, 9 changes leave the trees alone (72 < 80) and 10 rebuild them.
    if (m_TreeChanges == 0 || m_TreeChanges * 8 < m_ActorCount)
        return;
    m_Broadphase->optimize();
    m_TreeChanges = 0;
}

void NxScene::AssertUnchangedByReaders() const
{
    // Checks only where assertions are compiled in; under NDEBUG the rule rests on the callers.
    assert(m_ConcurrentReaders.load() == 0 && "the scene changed during concurrent reads");
}

// Kinematic bodies meet static ones in the broadphase too, so that they cross static triggers.
void NxScene::AddBody(NxActor& actor)
{
    AssertUnchangedByReaders();
    // Two bodies meet when each one's mask contains the other's group. Static bodies leave their
    // own group out of the mask, so static pairs never form, whereas a kinematic body accepts all
    // groups and is accepted by static ones.
    btRigidBody* body = actor.GetLibraryBody();
    if (!actor.isDynamic())
        m_World->addRigidBody(body, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    else if (actor.readBodyFlag(NX_BF_KINEMATIC))
        m_World->addRigidBody(body, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
    else
        m_World->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void NxScene::UpdateBounds(NxActor& actor)
{
    AssertUnchangedByReaders();
    ++m_TreeChanges;
    btRigidBody* body = actor.GetLibraryBody();
    // A body outside the world has no broadphase handle; its bounds are computed when it is added.
    if (body->getBroadphaseHandle() != nullptr && actor.getNbShapes() > 0)
        m_World->updateSingleAabb(body);
}

// The library fixes a body's filter group and mask when it is added, so a change such as switching
// the kinematic flag needs this removal and new insertion. A body not in the world is left alone:
// a later AddBody picks its filters.
void NxScene::ReinsertBody(NxActor& actor)
{
    btRigidBody* body = actor.GetLibraryBody();
    if (body->getBroadphaseHandle() == nullptr)
        return;
    m_World->removeRigidBody(body);
    AddBody(actor);
}

NxMaterial* NxScene::createMaterial(const NxMaterialDesc& desc)
{
    if (!desc.isValid())
        return nullptr;
    // Takes the lowest free slot from 1 up: with slots 0, 1 and 3 filled the new material gets 2;
    // with 0 to 3 filled it gets 4 and the vector grows. A released index can thus come to mean
    // another material.
    size_t index = 1;
    while (index < m_Materials.size() && m_Materials[index] != nullptr)
        ++index;
    if (index > 0xFFFF)
        return nullptr;
    NxMaterial* material = KitNew<NxMaterial>(static_cast<uint16_t>(index));
    if (material == nullptr)
        return nullptr;
    material->loadFromDesc(desc);
    if (index == m_Materials.size())
        m_Materials.push_back(material);
    else
        m_Materials[index] = material;
    return material;
}

void NxScene::releaseMaterial(NxMaterial& material)
{
    const uint16_t index = material.getMaterialIndex();
    // The pointer comparison turns away a material of another scene that has the same index.
    if (index == 0 || index >= m_Materials.size() || m_Materials[index] != &material)
        return;
    // The slot is emptied, not erased, so that later materials keep their indices.
    m_Materials[index] = nullptr;
    KitDelete(&material);
}

NxMaterial* NxScene::getMaterialFromIndex(uint16_t index) const
{
    return index < m_Materials.size() ? m_Materials[index] : nullptr;
}

void NxScene::setGroupCollisionFlag(uint16_t a, uint16_t b, bool collide)
{
    if (a >= 32 || b >= 32)
        return;
    if (collide)
    {
        // Both rows are kept alike, so getGroupCollisionFlag needs to read just one: groups 2 and
        // 5 use bit 5 of row 2 and bit 2 of row 5.
        m_GroupCollision[a] |= 1u << b;
        m_GroupCollision[b] |= 1u << a;
    }
    else
    {
        m_GroupCollision[a] &= ~(1u << b);
        m_GroupCollision[b] &= ~(1u << a);
    }
}

bool NxScene::getGroupCollisionFlag(uint16_t a, uint16_t b) const
{
    return a < 32 && b < 32 && (m_GroupCollision[a] & (1u << b)) != 0;
}

void NxScene::setActorGroupPairFlags(uint16_t a, uint16_t b, uint32_t flags)
{
    // The table covers actor groups 0 to 2; flags for others are dropped and read back as 0.
    if (a < 3 && b < 3)
        m_ActorGroupPairFlags[a][b] = m_ActorGroupPairFlags[b][a] = flags;
}

uint32_t NxScene::getActorGroupPairFlags(uint16_t a, uint16_t b) const
{
    return a < 3 && b < 3 ? m_ActorGroupPairFlags[a][b] : 0;
}

// Method 0 takes fixed steps of m_MaxTimestep and the library carries the rest over: 0.05 s with
// steps of 0.02 s makes two steps and keeps 0.01 s, so a short call may run no step at all. Steps
// beyond m_MaxIter are dropped.
void NxScene::simulate(float dt)
{
    AssertUnchangedByReaders();
    // Zero, negative or NaN time moves no body: contacts are detected and events collected
    // directly, as no library step calls AfterTick.
    if (!(dt > 0.0f))
    {
        m_World->performDiscreteCollisionDetection();
        m_Events->CollectStep(*m_World, 0.0f);
    }
    else if (m_TimeStepMethod == 0)
        m_World->stepSimulation(dt, static_cast<int>(m_MaxIter), m_MaxTimestep);
    else
    {
        // Splits dt evenly: 0.05 s at a maximum of 0.02 s gives ceil(2.5) = 3 steps of about
        // 0.0167 s. With m_MaxIter at 2 it gives two steps of 0.025 s, longer than the maximum.
        // The 0 passed below makes the library take the given time as one step.
        const uint32_t steps = std::max(1u, std::min(m_MaxIter, static_cast<uint32_t>(std::ceil(dt / m_MaxTimestep))));
        for (uint32_t i = 0; i < steps; ++i)
            m_World->stepSimulation(dt / static_cast<float>(steps), 0);
    }
    for (NxCloth* cloth : m_Cloths)
        cloth->Simulate();
    m_Events->Report();
}

NxCloth* NxScene::createCloth(uint32_t particleCount)
{
    NxCloth* cloth = KitNew<NxCloth>(particleCount);
    if (cloth != nullptr)
        m_Cloths.push_back(cloth);
    return cloth;
}

void NxScene::releaseCloth(NxCloth& cloth)
{
    for (size_t i = 0; i < m_Cloths.size(); ++i)
    {
        if (m_Cloths[i] == &cloth)
        {
            // Out of the list first, because simulate walks it. A cloth that is not in this
            // scene's list is left untouched.
            m_Cloths.erase(m_Cloths.begin() + static_cast<std::ptrdiff_t>(i));
            KitDelete(&cloth);
            return;
        }
    }
}

void NxScene::AfterLibraryStep(float dt)
{
    m_Events->CollectStep(*m_World, dt);
    // Read anew each step, so a change made by setParameter holds from the next step on.
    const float sdkMaximum = m_SDK.getParameter(NX_MAX_ANGULAR_VELOCITY);
    btCollisionObjectArray& objects = m_World->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        static_cast<NxActor*>(objects[i]->getUserPointer())->ClampAngularVelocity(sdkMaximum);
}

NxShape* NxScene::raycastClosestShape(const NxRay& ray, NxShapesType type, NxRaycastHit& hit, uint32_t groups, float maxDistance) const
{
    if (!CheckRayDistance(maxDistance))
        return nullptr;
    PrepareQueries();
    RayWalk walk(ray, type, groups, maxDistance, false, m_RayStack);
    // The broadphase keeps recently moved proxies in the first tree and those at rest in the
    // second, so both are searched.
    walk.Walk(m_Broadphase->m_sets[0]);
    walk.Walk(m_Broadphase->m_sets[1]);
    if (walk.closest.shape == nullptr)
        return nullptr;
    hit = walk.closest;
    return hit.shape;
}

bool NxScene::raycastAnyShape(const NxRay& ray, NxShapesType type, uint32_t groups, float maxDistance) const
{
    if (!CheckRayDistance(maxDistance))
        return false;
    PrepareQueries();
    RayWalk walk(ray, type, groups, maxDistance, true, m_RayStack);
    walk.Walk(m_Broadphase->m_sets[0]);
    walk.Walk(m_Broadphase->m_sets[1]);
    return walk.closest.shape != nullptr;
}

uint32_t NxScene::overlapOBBShapes(const NxBox& box, NxShapesType type, uint32_t capacity, NxShape** shapes, uint32_t groups) const
{
    if (capacity == 0 || shapes == nullptr)
        return 0;
    // The box's world bounds select the candidate actors.
    btVector3 halfSize(0, 0, 0);
    const btMatrix3x3 rotation = ToBt(box.rot);
    // Each world axis sums the absolute shares of the three box axes: extents (2, 1, 1) turned 90
    // degrees about z give half sizes (1, 2, 1). These bounds can reach beyond the box itself, so
    // BoxVisitor still tests each shape with overlapsBox.
    for (int row = 0; row < 3; ++row)
        halfSize[row] = std::fabs(rotation[row][0]) * box.extents.x + std::fabs(rotation[row][1]) * box.extents.y + std::fabs(rotation[row][2]) * box.extents.z;
    BoxVisitor visitor;
    visitor.box = &box;
    visitor.type = type;
    visitor.groups = groups;
    visitor.capacity = capacity;
    visitor.shapes = shapes;
    m_Broadphase->aabbTest(ToBt(box.center) - halfSize, ToBt(box.center) + halfSize, visitor);
    // A result equal to the capacity may mean that further shapes were left out.
    return visitor.count;
}

// Counts shapes, not actors, by walking the world's objects on each call: two static actors with 3
// and 1 shapes give 4.
uint32_t NxScene::getNbStaticShapes() const
{
    uint32_t count = 0;
    const btCollisionObjectArray& objects = m_World->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
    {
        const NxActor* actor = static_cast<const NxActor*>(objects[i]->getUserPointer());
        if (!actor->isDynamic())
            count += actor->getNbShapes();
    }
    return count;
}
