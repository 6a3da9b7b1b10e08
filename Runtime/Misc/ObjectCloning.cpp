/*
 * Copies an object by producing an empty twin and streaming the original's serialized data into
 * it; for a game object or a component, the whole hierarchy from that game object down is copied.
 * The order is fixed: produce every clone and record its id pair, sort the table, copy the data
 * and remap references, adjust name and placement, then awake. The TempRemapTable carries the
 * clones between these steps, and its lookups need it sorted. Awaking comes last, so clones awake
 * with their final data.
 */
#include "Runtime/Misc/ObjectCloning.h"

#include <algorithm>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
constexpr size_t kReservedRemapPairs = 64;

// Compares a pair with a bare id, the form std::lower_bound needs to search by source alone.
bool PairLess(const TempRemapTable::Pair& pair, int32_t source)
{
    return pair.source < source;
}

// Suffixes add up: cloning "Box(Clone)" gives "Box(Clone)(Clone)".
void AppendCloneSuffix(Object& clone)
{
    std::string name = clone.GetName();
    name += "(Clone)";
    clone.SetName(name.c_str());
}

void DestroyDelayedCallback(Object* object, void*)
{
    DestroyObjectWithChecks(object, false);
}
}

// ---- TempRemapTable ----

TempRemapTable::TempRemapTable() : m_Pairs(kMemSerializationTemp)
{
}

// Keeps a sorted table sorted, and the first pair for a source wins. With sources 3 and 8 present,
// 5 goes between them and a second 8 is dropped.
void TempRemapTable::InsertUnique(const Pair& pair)
{
    iterator position = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), pair.source, PairLess);
    if (position != m_Pairs.end() && position->source == pair.source)
        return;
    m_Pairs.insert(position, &pair, &pair + 1);
}

// Has to run after the last Append and before the first Find, which searches by halves.
void TempRemapTable::SortBySource()
{
    std::sort(m_Pairs.begin(), m_Pairs.end(), [](const Pair& a, const Pair& b) { return a.source < b.source; });
}

TempRemapTable::iterator TempRemapTable::Find(int32_t source)
{
    iterator position = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), source, PairLess);
    return position != m_Pairs.end() && position->source == source ? position : m_Pairs.end();
}

// An id without a pair comes back unchanged, so a reference to something outside the cloned set,
// such as a shared asset, still points at the original.
int32_t RemapFunctorTempRemapTable::GenerateInstanceID(int32_t instanceID, TransferMetaFlags)
{
    TempRemapTable::iterator found = m_Table->Find(instanceID);
    return found != m_Table->end() ? found->clone : instanceID;
}

// ---- Producing the clones ----

Object* ProduceCloneOfObject(Object& source)
{
    Object* clone = ProduceObjectOfClass(source.GetClassID(), 0, kMemBaseObject, CreationModeDefault);
    if (clone == nullptr || clone->GetClassID() != ClassID_MonoBehaviour)
        return clone;
    // The script is assigned at production, so the behaviour already has it when CloneObjectImpl
    // reads the source's data into it.
    if (ScriptingServices* scripting = GetScriptingServices())
    {
        Component& sourceBehaviour = static_cast<Component&>(source);
        scripting->AssignScript(static_cast<Component&>(*clone), scripting->GetBehaviourScript(sourceBehaviour));
    }
    return clone;
}

// Recurses depth first and returns the clone's transform for the parent level to link. A null
// return does not mean that nothing was made: clones produced up to that point are already in the
// table.
Transform* CollectAndProduceHierarchy(GameObject& gameObject, Transform* transform, TempRemapTable& table)
{
    GameObject* cloneObject = static_cast<GameObject*>(ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault));
    if (cloneObject == nullptr)
        return nullptr;
    table.Append({ gameObject.GetInstanceID(), cloneObject->GetInstanceID() });

    GameObject::Container& sourceComponents = gameObject.GetComponentContainer();
    GameObject::Container& cloneComponents = cloneObject->GetComponentContainer();
    // The slots are made first and filled by index, so the clone's components keep the source's
    // order. A component that does not resolve or cannot be produced leaves its slot with class id
    // 0 and an empty pointer.
    cloneComponents.resize_initialized(sourceComponents.size(), GameObject::ComponentPair { 0, LazyObjectPtr<Component>() });
    for (size_t i = 0; i < sourceComponents.size(); ++i)
    {
        Component* component = sourceComponents[i].component.Resolve();
        if (component == nullptr)
            continue;
        Object* clone = ProduceCloneOfObject(*component);
        if (clone == nullptr)
            continue;
        Component* cloneComponent = static_cast<Component*>(clone);
        cloneComponents[i].classID = sourceComponents[i].classID;
        cloneComponents[i].component.SetPointer(cloneComponent);
        cloneComponent->SetGameObject(cloneObject);
        table.Append({ component->GetInstanceID(), cloneComponent->GetInstanceID() });
    }

    if (transform == nullptr)
        return nullptr;
    // Looks among the components filled in above, so it cannot move ahead of that loop.
    Transform* cloneTransform = static_cast<Transform*>(cloneObject->FindComponentExact(ClassID_Transform));
    if (cloneTransform == nullptr)
        return nullptr;
    Transform::TransformChildren& sourceChildren = transform->GetChildrenInternal();
    Transform::TransformChildren& cloneChildren = cloneTransform->GetChildrenInternal();
    cloneChildren.resize_initialized(sourceChildren.size(), LazyObjectPtr<Transform>());
    for (size_t i = 0; i < sourceChildren.size(); ++i)
    {
        Transform* child = sourceChildren[i].Resolve();
        GameObject* childObject = child != nullptr ? child->GetGameObject() : nullptr;
        if (childObject == nullptr)
            continue;
        Transform* childClone = CollectAndProduceHierarchy(*childObject, child, table);
        if (childClone == nullptr)
            continue;
        // The link is set in both directions, child to father here and father to child in the next
        // line.
        childClone->SetFatherLink(cloneTransform);
        cloneChildren[i].SetPointer(childClone);
    }
    return cloneTransform;
}

void CollectAndProduceClonedObjects(Object& source, TempRemapTable& table)
{
    table.Reserve(kReservedRemapPairs);
    GameObject* gameObject = nullptr;
    // A component stands for its whole game object, so cloning one copies its siblings and all
    // child objects too. Anything else, or a component without a game object, is cloned alone.
    if (source.GetClassID() == ClassID_GameObject)
        gameObject = static_cast<GameObject*>(&source);
    else if (ClassRegistry::IsDerivedFrom(source.GetClassID(), ClassID_Component))
        gameObject = static_cast<Component&>(source).GetGameObject();

    if (gameObject != nullptr)
    {
        Transform* transform = static_cast<Transform*>(gameObject->FindComponentExact(ClassID_Transform));
        CollectAndProduceHierarchy(*gameObject, transform, table);
    }
    else if (Object* clone = ProduceCloneOfObject(source))
        table.Append({ source.GetInstanceID(), clone->GetInstanceID() });
    // Pairs were appended in hierarchy order, while the remapping looks them up by binary search.
    table.SortBySource();
}

Object* CloneObjectImpl(Object& source, TempRemapTable& table)
{
    // All clones exist before any data is copied, so references between them can be remapped
    // whichever object is handled first, cycles included.
    CollectAndProduceClonedObjects(source, table);

    BlockMemoryCacheWriter writer(kMemIOTemp);
    RemapFunctorTempRemapTable functor(table);
    ReferenceRemapTransfer remap(kPerformUnloadDependencyTracking, true);
    remap.SetGenerateIDFunctor(&functor);

    for (const TempRemapTable::Pair& pair : table)
    {
        Object* original = PPtr<Object>(pair.source).Deref();
        Object* clone = PPtr<Object>(pair.clone).Deref();
        if (original == nullptr || clone == nullptr)
            continue;
        WriteStreamTransfer write(kPerformUnloadDependencyTracking, kRunningSystemPlatform);
        write.SetWriter(writer);
        original->WriteSerialized(write);
        size_t written = write.Position();
        write.Finish();

        MemoryCacherReadBlocks blocks(writer.GetBlocks(), writer.GetTotalLength(), BlockMemoryCacheWriter::kBlockSize);
        // The one writer serves every pair, so the read is limited to the bytes this object has
        // just written.
        ReadStreamTransfer read;
        read.SetFlags(kPerformUnloadDependencyTracking);
        read.SetReader(blocks, 0, written);
        clone->ReadSerialized(read);
        read.Finish();
        // The data just read still refers to the source objects. With a pair 10 to 200, a
        // reference to 10 becomes 200, while 7, which has no pair, stays 7.
        clone->RemapReferences(remap);
    }

    // Returns the twin of the object passed in, not the top of the hierarchy: for a component,
    // that is the cloned component.
    TempRemapTable::iterator found = table.Find(source.GetInstanceID());
    return found != table.end() ? PPtr<Object>(found->clone).Resolve() : nullptr;
}

void AwakeAndActivateClonedObjects(TempRemapTable& table)
{
    LoadedObjectAwakeQueue queue(kMemDynamicArray);
    queue.Reserve(table.size());
    for (const TempRemapTable::Pair& pair : table)
    {
        Object* clone = PPtr<Object>(pair.clone).Resolve();
        if (clone == nullptr)
            continue;
        // The source's hide flags are not carried over to its clones.
        clone->SetHideFlags(0);
        queue.Add(*clone);
    }
    // Awaking waits until every clone is queued, rather than happening one by one in the loop.
    queue.AwakeAll(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

Object* CloneObject(Object& source)
{
    TempRemapTable table;
    Object* clone = CloneObjectImpl(source, table);
    if (clone != nullptr)
        AppendCloneSuffix(*clone);
    // Runs even if the requested clone is null, since the table may hold other clones that need
    // awaking.
    AwakeAndActivateClonedObjects(table);
    return clone;
}

Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation)
{
    TempRemapTable table;
    Object* clone = CloneObjectImpl(source, table);
    if (clone != nullptr)
    {
        GameObject* gameObject = nullptr;
        if (clone->GetClassID() == ClassID_GameObject)
            gameObject = static_cast<GameObject*>(clone);
        else if (ClassRegistry::IsDerivedFrom(clone->GetClassID(), ClassID_Component))
            gameObject = static_cast<Component*>(clone)->GetGameObject();
        // A cloned component is placed through its game object's transform. Without a transform,
        // position and rotation are ignored.
        Transform* transform = gameObject != nullptr ? static_cast<Transform*>(gameObject->FindComponentExact(ClassID_Transform)) : nullptr;
        AppendCloneSuffix(*clone);
        if (transform != nullptr)
        {
            // Placement comes before the awake, so the clone never awakes at the source's
            // position.
            transform->SetWorldPosition(position);
            transform->SetWorldRotation(rotation);
        }
    }
    AwakeAndActivateClonedObjects(table);
    return clone;
}

void DestroyObjectDelayed(Object* object, float delay)
{
    // Only schedules the destruction and returns; without a delayed call manager the object stays.
    if (DelayedCallManager* manager = DelayedCallManagerInstance())
        manager->Schedule(DestroyDelayedCallback, object, delay, nullptr, 0.0f, nullptr, kRunAfterFixedStep | kRunDynamicFrameRate);
}
