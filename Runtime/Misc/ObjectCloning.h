#pragma once
// Cloning engine objects for scripts. A game object, or any component of one, is cloned with its
// whole hierarchy below it; any other object alone. Each source is written to memory and read into
// its fresh clone; references into the cloned set are then redirected to the clones, references
// outside it stay. Only the returned clone's name gains "(Clone)". Main thread only.

#include <cstdint>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Utilities/dynamic_array.h"

class Object;
namespace Tarnu
{
class GameObject;
class Transform;
}

// (source id, clone id), sorted by source id without duplicates.
class TempRemapTable
{
public:
    struct Pair
    {
        int32_t source;
        int32_t clone;
    };
    typedef dynamic_array<Pair>::iterator iterator;

    TempRemapTable();

    void Reserve(size_t count) { m_Pairs.reserve(count); }
    // Inserts in order; a source already present keeps its pair.
    void InsertUnique(const Pair& pair);
    // Collection appends the pairs of distinct sources and sorts once at the end.
    void Append(const Pair& pair) { m_Pairs.push_back(pair); }
    void SortBySource();
    // The pair of the source, or end().
    iterator Find(int32_t source);
    iterator begin() { return m_Pairs.begin(); }
    iterator end() { return m_Pairs.end(); }
    size_t size() const { return m_Pairs.size(); }

private:
    dynamic_array<Pair> m_Pairs;
};

// Redirects every reference (weak or strong) to a cloned source to its clone.
class RemapFunctorTempRemapTable : public GenerateIDFunctor
{
public:
    explicit RemapFunctorTempRemapTable(TempRemapTable& table) : m_Table(&table) {}
    int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) override;

private:
    TempRemapTable* m_Table;
};

// The copy behind "TarnuEngine.Object::Internal_CloneSingle".
Object* CloneObject(Object& source);
// The copy behind "TarnuEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle": the clone's
// transform is placed before any clone is awoken.
Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation);

// Collects, produces and fills the clones without awaking them; returns the source's clone.
Object* CloneObjectImpl(Object& source, TempRemapTable& table);
void CollectAndProduceClonedObjects(Object& source, TempRemapTable& table);
// Produces the clone game object, its components and, below the transform, its children.
Tarnu::Transform* CollectAndProduceHierarchy(Tarnu::GameObject& gameObject, Tarnu::Transform* transform, TempRemapTable& table);
// A fresh registered object of the source's class; a script component gets the source's script.
Object* ProduceCloneOfObject(Object& source);
// Clears each clone's hide flags and awakes all of them (mode 4) in bucket order.
void AwakeAndActivateClonedObjects(TempRemapTable& table);

// Destroys the object (with checks) after delay seconds, through the delayed-call manager.
void DestroyObjectDelayed(Object* object, float delay);
