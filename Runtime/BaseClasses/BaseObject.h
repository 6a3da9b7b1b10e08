#pragma once
// Object: the root of every engine object (game objects, components, assets, managers). It holds
// the object's identity (instance id, class id, the memory label it was allocated with, hide
// flags, persistence), its event callbacks and the link to its managed counterpart, and declares
// the virtual operations through which the engine loads, resets, names and serializes any object.
//
// Objects are produced by class id (ProduceObjectOfClass), registered under an instance id and
// destroyed through DeleteObject; see InstanceIDs.h. This header also brings in the class
// registry and the persistent references, the object model's core.

#include <cstddef>
#include <cstdint>
#include <new>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/EventManager.h"
#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/dynamic_array.h"

class WriteStreamTransfer;
class ReadStreamTransfer;
class ReferenceRemapTransfer;
class TypeTreeBuildTransfer;

// Modes passed to Object::PostLoadAwake.
enum PostLoadAwakeMode
{
    kDefaultAwakeFromLoad = 0,       // attached to an inactive game object, or created
    kDidLoadFromDisk = 1,            // loaded or reread on the calling thread
    kDidLoadThreaded = 3,            // loaded on the loading thread, now activated
    kInstantiateOrCreateFromCodeAwakeFromLoad = 4,
    kActivateAwakeFromLoad = 8,      // part of a game-object activation
};

// Hide flags the engine gives the objects it makes for its own use (fallback materials and shaders).
enum { kHideAndDontSaveFlags = 13, kDontSaveHideFlag = 4 };
// Bits of an object's raw flags (GetRawFlags): hide-flag value 4 (do not save) and persistent.
inline constexpr uint32_t kDontSaveFlagBit = 1u << 17;
inline constexpr uint32_t kPersistentFlagBit = 1u << 19;

class Object
{
public:
    static constexpr int kClassID = ClassID_Object;

    explicit Object(MemoryLabel label);
    virtual ~Object();

    virtual bool ReleaseDeviceResources();
    virtual void PostLoadAwake(int mode);
    virtual void PostLoadAwakeThreaded();
    virtual void CheckConsistency();
    virtual void ResetToDefaults();
    virtual void ContextualReset();
    virtual const char* GetName() const;
    virtual void SetName(const char* name);
    virtual bool QueryClassFlag() const;
    virtual void SetHideFlags(int hideFlags);
    virtual size_t RuntimeMemorySize() const;
    virtual int QueryClassID() const;
    virtual bool IsScriptBacked() const;
    virtual void WriteSerialized(WriteStreamTransfer& transfer);
    virtual void ReadSerialized(ReadStreamTransfer& transfer);
    virtual void RemapReferences(ReferenceRemapTransfer& transfer);
    virtual void BuildTypeTree(TypeTreeBuildTransfer& transfer);

    int GetInstanceID() const { return m_InstanceID; }
    // Used by the instance-id machinery only (InstanceIDs.cpp).
    void SetInstanceID(int instanceID) { m_InstanceID = instanceID; }

    int GetClassID() const { return static_cast<int>(m_Flags >> kClassIDShift); }
    // Writes the class id bits from QueryClassID(); done when the object is registered.
    void WriteClassIDBits() { WriteClassIDBits(QueryClassID()); }
    // The same with the object's QueryClassID() already known.
    void WriteClassIDBits(int classID);
    const char* ClassName() const;

    MemoryLabel GetMemoryLabel() const;
    int GetHideFlags() const { return static_cast<int>((m_Flags >> kHideFlagsShift) & 0xF); }
    bool IsPersistent() const { return (m_Flags & kPersistentBit) != 0; }
    void SetPersistentFlag(bool persistent);
    uint32_t GetRawFlags() const { return m_Flags; }

    void SetScriptingObject(MonoObject* object);
    MonoObject* GetScriptingObject() const { return m_ScriptingObject; }
    uint32_t GetScriptingGCHandle() const { return m_ScriptingGCHandle; }

    void AddEventCallback(ObjectEventCallback callback, void* userData);
    void RemoveEventCallback(ObjectEventCallback callback, void* userData);
    void FireEventCallbacks(int eventCode);
    bool HasEventCallbacks() const { return m_EventCallbacks != nullptr; }
    // Returns every node to the pool; part of unregistering an object.
    void ClearEventCallbacks();

    // Counts the live objects derived from classID (0: every object), appending their ids or
    // pointers when an output is given; sorted == 1 sorts the output by ascending instance id.
    // Main thread only.
    static int FindAllDerivedObjects(int classID, dynamic_array<int>* output, int sorted);
    static int FindAllDerivedObjectPointers(int classID, dynamic_array<Object*>* output, int sorted);

protected:
    static constexpr uint32_t kMemoryLabelMask = 0x3FFF;
    static constexpr uint32_t kHideFlagsShift = 15;
    static constexpr uint32_t kPersistentBit = kPersistentFlagBit;
    static constexpr uint32_t kClassIDShift = 20;

private:
    int32_t m_InstanceID;
    uint32_t m_Flags;
    ObjectEventCallbackList* m_EventCallbacks;
    uint32_t m_ScriptingGCHandle;
    MonoObject* m_ScriptingObject;
};

// The one intermediate base between Object and the scene and asset classes.
class EditorExtension : public Object
{
public:
    static constexpr int kClassID = ClassID_EditorExtension;

    EditorExtension(MemoryLabel label, ObjectCreationMode mode);

    int QueryClassID() const override { return kClassID; }
    // Always false in this system; asked before activating a game object and reparenting.
    virtual bool IsInPrefabAsset() const;
};

// The factory every concrete class registers: allocates under the label (from the thread's
// object memory batch when it holds the size) and runs the constructor (label, creation mode).
template<class T>
Object* ProduceObjectHelper(MemoryLabel label, ObjectCreationMode mode)
{
    void* memory = AllocateObjectMemory(sizeof(T), label, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    return new (memory) T(label, mode);
}

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/PPtr.h"
