/*
 * Packs an object's small state into one word, m_Flags: memory label in bits 0 to 13, hide flags
 * in 15 to 18, persistence in 19 and class id in 20 to 31. Each setter masks its own field so the
 * others survive. The virtual operations default to doing nothing or giving an empty answer, so a
 * derived class overrides just those it needs. Event callbacks live in a list whose head is kept
 * here and handed to EventManager for every change.
 */
#include "Runtime/BaseClasses/BaseObject.h"

Object::Object(MemoryLabel label)
    : m_InstanceID(0), m_EventCallbacks(nullptr), m_ScriptingGCHandle(0), m_ScriptingObject(nullptr)
{
    // No hide flags, not persistent; the class id bits are written at registration.
    m_Flags = static_cast<uint32_t>(label) & kMemoryLabelMask;
}

Object::~Object()
{
    // Cuts the managed counterpart's pointer to this object, which would otherwise dangle.
    SetScriptingObject(nullptr);
}

bool Object::ReleaseDeviceResources() { return false; }
void Object::PostLoadAwake(int) {}
void Object::PostLoadAwakeThreaded() {}
void Object::CheckConsistency() {}
void Object::ResetToDefaults() {}
void Object::ContextualReset() {}
const char* Object::GetName() const { return ""; }
void Object::SetName(const char*) {}
bool Object::QueryClassFlag() const { return false; }
size_t Object::RuntimeMemorySize() const { return 0; }
int Object::QueryClassID() const { return kClassID; }
bool Object::IsScriptBacked() const { return false; }
void Object::WriteSerialized(WriteStreamTransfer&) {}
void Object::ReadSerialized(ReadStreamTransfer&) {}
void Object::RemapReferences(ReferenceRemapTransfer&) {}
void Object::BuildTypeTree(TypeTreeBuildTransfer&) {}

void Object::SetHideFlags(int hideFlags)
{
    // Values above 15 lose their upper bits. Hide flag 4 lands on bit 17, which is
    // kDontSaveFlagBit.
    m_Flags = (m_Flags & ~(0xFu << kHideFlagsShift)) | ((static_cast<uint32_t>(hideFlags) & 0xF) << kHideFlagsShift);
}

void Object::WriteClassIDBits(int classID)
{
    const uint32_t bits = static_cast<uint32_t>(classID) & 0xFFF;
    // The mask keeps bits 0 to 19. Class id 130 (0x82) becomes 0x08200000 in the top twelve bits.
    m_Flags = (m_Flags & ((1u << kClassIDShift) - 1)) | (bits << kClassIDShift);
}

const char* Object::ClassName() const
{
    // Reads the stored bits, not QueryClassID(), so before registration it looks up class id 0.
    return ClassRegistry::ClassIDToName(GetClassID());
}

MemoryLabel Object::GetMemoryLabel() const
{
    return static_cast<MemoryLabel>(m_Flags & kMemoryLabelMask);
}

void Object::SetPersistentFlag(bool persistent)
{
    if (persistent)
        m_Flags |= kPersistentBit;
    else
        m_Flags &= ~kPersistentBit;
}

void Object::SetScriptingObject(MonoObject* object)
{
    if (object != nullptr)
    {
        m_ScriptingGCHandle = ScriptingGCHandleNew(object);
        m_ScriptingObject = object;
        return;
    }
    // Makes a repeated clear harmless, including the one from the destructor.
    if (m_ScriptingObject == nullptr)
        return;
    // Done first, while the GC handle is still held and the object pointer is still set.
    ScriptingObjectSetNativePointer(m_ScriptingObject, nullptr);
    ScriptingGCHandleFree(m_ScriptingGCHandle);
    m_ScriptingGCHandle = 0;
    m_ScriptingObject = nullptr;
}

void Object::AddEventCallback(ObjectEventCallback callback, void* userData)
{
    // The list head can change, so the returned one must be stored.
    m_EventCallbacks = EventManager::AddEvent(callback, userData, m_EventCallbacks);
}

void Object::RemoveEventCallback(ObjectEventCallback callback, void* userData)
{
    m_EventCallbacks = EventManager::RemoveEvent(m_EventCallbacks, callback, userData);
}

void Object::FireEventCallbacks(int eventCode)
{
    EventManager::InvokeEvents(m_EventCallbacks, this, eventCode);
}

void Object::ClearEventCallbacks()
{
    EventManager::RemoveAllEvents(m_EventCallbacks);
    // Without this the head would point at released nodes and HasEventCallbacks() would stay true.
    m_EventCallbacks = nullptr;
}

EditorExtension::EditorExtension(MemoryLabel label, ObjectCreationMode)
    : Object(label)
{
}

bool EditorExtension::IsInPrefabAsset() const { return false; }
