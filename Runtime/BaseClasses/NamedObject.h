#pragma once
// NamedObject: the base of every asset, an EditorExtension with a name serialized as "m_Name".

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InternedName.h"

class NamedObject : public EditorExtension
{
public:
    static constexpr int kClassID = ClassID_NamedObject;

    NamedObject(MemoryLabel label, ObjectCreationMode mode);
    ~NamedObject() override;

    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    int QueryClassID() const override { return kClassID; }

    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    // A name holds no reference.
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    // The walk every asset class runs before its own fields ("m_Name"), instantiated for the
    // four transfers.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

protected:
    InternedName m_Name;
};
