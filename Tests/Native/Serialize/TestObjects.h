/*
 * Provides two small engine objects whose virtual serialization methods forward to one Transfer
 * template per class, so writing, reading, remapping and tree building share a single field order.
 * One carries references of different strength, the other a layout that varies per instance.
 * NewTestObject creates them through the class registry by class id, so the classes must be
 * registered before it is called.
 */
#pragma once
// Engine objects for the object-data tests, registered under test class ids with the class
// registry (with Object and EditorExtension) once per test process.

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/EngineString.h"

// Strong and weak references, plain data and an owner link that object copies skip.
class ReferenceHolder : public EditorExtension
{
public:
    static constexpr int kClassID = 200;
    ReferenceHolder(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    // Recorded so a test can tell whether the object was awoken and with which mode; -1 means not
    // yet.
    void PostLoadAwake(int mode) override { m_LastAwakeMode = mode; }
    void WriteSerialized(WriteStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ReferenceHolder"); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ReferenceHolder"); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { transfer.TransferRoot(*this, "ReferenceHolder"); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, "ReferenceHolder"); }

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_Name, "m_Name");
        // The mask marks the elements as strong references; m_Weak below is passed without it.
        transfer.Transfer(m_Strong, "m_Strong", kStrongPPtrMask);
        transfer.Transfer(m_Weak, "m_Weak");
        // Left out during dependency tracking, so m_Owner is not reported there. Since this
        // changes the field list, a stream must be written and read with the same choice of this
        // flag.
        if (!(transfer.GetFlags() & kPerformUnloadDependencyTracking))
            transfer.Transfer(m_Owner, "m_Owner");
    }

    int32_t m_Value = 0;
    EngineString m_Name;
    std::vector<PPtr<Object>> m_Strong;
    PPtr<Object> m_Weak;
    PPtr<Object> m_Owner;
    int m_LastAwakeMode = -1;
};

// A script-backed object whose layout depends on the script it runs (the field count).
class ScriptHolder : public EditorExtension
{
public:
    static constexpr int kClassID = 201;
    ScriptHolder(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    bool IsScriptBacked() const override { return true; }
    void PostLoadAwake(int mode) override { m_LastAwakeMode = mode; }
    void WriteSerialized(WriteStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ScriptHolder"); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ScriptHolder"); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { transfer.TransferRoot(*this, "ScriptHolder"); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, "ScriptHolder"); }

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        // m_FieldCount is not part of the stream, so the reading object must have the same count
        // beforehand. The second bound keeps a count above 4 inside m_Fields: 6 streams four
        // floats.
        for (size_t i = 0; i < m_FieldCount && i < 4; ++i)
            transfer.Transfer(m_Fields[i], "field");
    }

    size_t m_FieldCount = 1;
    float m_Fields[4] = {};
    int m_LastAwakeMode = -1;
};

template<class T>
T* NewTestObject()
{
    // The cast is unchecked and relies on T::kClassID being registered with T's own factory.
    return static_cast<T*>(ProduceObjectOfClass(T::kClassID, 0, kMemBaseObject, CreationModeDefault));
}
