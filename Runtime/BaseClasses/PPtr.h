#pragma once
// References between objects.
// PPtr<T>: a persistent reference, one instance id; resolved through the InstanceIdMap, loading
// positive ids from their serialized file when they are not in memory. Serialized as "PPtr<" +
// class name + ">" with the two fields "m_FileID" and "m_PathID".
// LazyObjectPtr<T>: one word holding either an object pointer (bit 0 clear, null allowed) or an
// instance id with bit 0 set, resolved on first use. Serialized exactly like a PPtr.
//
// A reference resolves to null when the object found is not of class T (or derived from it), so
// a reference of the wrong class in corrupt data cannot be used as a T.
// Their transfers (SerializeTraits) are in PPtrTransfer.h.

#include <cstdint>

#include "Runtime/BaseClasses/BaseObject.h"

// PPtr<Object>::Resolve: null for 0, else the object in the map (no lock), else LoadPersistentObject.
Object* ResolveInstanceID(int instanceID);
// The same lookup without the test for 0 (0 still gives null, through LoadPersistentObject).
Object* DerefInstanceID(int instanceID);

template<class T>
inline T* CastResolvedObject(Object* object)
{
    if (object == nullptr)
        return nullptr;
    // The exact class, the common case, needs no look-up in the class tree.
    if (T::kClassID != ClassID_Object && object->GetClassID() != T::kClassID && !ClassRegistry::IsDerivedFrom(object->GetClassID(), T::kClassID))
        return nullptr;
    return static_cast<T*>(object);
}

template<class T>
class PPtr
{
public:
    PPtr() : m_InstanceID(0) {}
    explicit PPtr(int instanceID) : m_InstanceID(instanceID) {}
    PPtr(const T* object) : m_InstanceID(object != nullptr ? object->GetInstanceID() : 0) {}

    int GetInstanceID() const { return m_InstanceID; }
    void SetInstanceID(int instanceID) { m_InstanceID = instanceID; }
    bool IsNull() const { return m_InstanceID == 0; }

    T* Resolve() const { return CastResolvedObject<T>(ResolveInstanceID(m_InstanceID)); }
    T* Deref() const { return CastResolvedObject<T>(DerefInstanceID(m_InstanceID)); }
    operator T*() const { return Resolve(); }
    T* operator->() const { return Resolve(); }

    bool operator==(const PPtr& other) const { return m_InstanceID == other.m_InstanceID; }
    bool operator!=(const PPtr& other) const { return m_InstanceID != other.m_InstanceID; }
    bool operator<(const PPtr& other) const { return m_InstanceID < other.m_InstanceID; }

private:
    int32_t m_InstanceID;
};

template<class T>
class LazyObjectPtr
{
public:
    LazyObjectPtr() : m_Word(0) {}
    LazyObjectPtr(T* object) : m_Word(reinterpret_cast<uintptr_t>(object)) {}

    void SetPointer(T* object) { m_Word = reinterpret_cast<uintptr_t>(object); }
    // Stores id | 1: the object is looked up again on next use.
    void SetUnresolvedInstanceID(int instanceID)
    {
        m_Word = static_cast<uintptr_t>(static_cast<intptr_t>(instanceID | 1));
    }
    bool IsUnresolved() const { return (m_Word & 1) != 0; }

    // The tagged id with bit 0 cleared, or the pointed-to object's id (0 for null).
    int GetInstanceID() const
    {
        if (IsUnresolved())
            return static_cast<int32_t>(static_cast<intptr_t>(m_Word)) & ~1;
        T* object = reinterpret_cast<T*>(m_Word);
        return object != nullptr ? object->GetInstanceID() : 0;
    }

    // Resolves a tagged id and stores the result (pointer or null) back into the word.
    T* Resolve()
    {
        if (IsUnresolved())
            m_Word = reinterpret_cast<uintptr_t>(PPtr<T>(GetInstanceID()).Resolve());
        return reinterpret_cast<T*>(m_Word);
    }
    // The pointer when already resolved, else null; never loads.
    T* GetResolvedPointer() const { return IsUnresolved() ? nullptr : reinterpret_cast<T*>(m_Word); }
    uintptr_t GetRawWord() const { return m_Word; }

    T* operator->() { return Resolve(); }

private:
    uintptr_t m_Word;
};
